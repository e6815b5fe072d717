/*
 * Draws a picture file as a quad whose corners can be pulled apart, once or as repeated tiles.
 * `picture_` is empty after a failed load and `paint` then draws nothing, while `size_` is settled
 * at construction and survives `set_file`.
 */
#include "engine/image.h"

#include "engine/engine.h"
#include "engine/painter.h"

namespace quillbee {

Image::Image(Group& parent, const FilePath& file, std::optional<Size> size)
    : Figure(parent),
      file_(file),
      picture_(engine().pictures.load(file)),
      size_(size.value_or(picture_ ? picture_->size : Size{})) {}

void Image::set_file(const FilePath& file) {
  file_ = file;
  picture_ = engine().pictures.load(file_);
}

void Image::paint(Painter& painter) const {
  if (!picture_) return;
  Painter::Quad quad = Painter::quad_of(local_bounds());
  quad[0] += corners.top_left;
  quad[1] += corners.bottom_left;
  quad[2] += corners.bottom_right;
  quad[3] += corners.top_right;

  Painter::Look look = Painter::look_of(*this);
  look.texture_size = picture_->size;
  look.repeat = tiling && tiling->scale.x != 0 && tiling->scale.y != 0;
  if (!look.repeat) return painter.picture(picture_->texture, quad, look);

  // The source area is measured in tiles: a scale of 0.25 gives 4 across, from -1.5 to 2.5, which
  // centres one tile. Zero scales were ruled out above.
  const Size tiles{1 / tiling->scale.x, 1 / tiling->scale.y};
  painter.picture(picture_->texture, quad, look, Rect::around(anchors::centre + tiling->offset, tiles));
}

}  // namespace quillbee
