#pragma once

#include <optional>

#include "engine/figure.h"
#include "engine/pictures.h"

namespace quillbee {

// How far each corner of a picture is pulled from its place.
struct Corners {
  Point top_left;
  Point bottom_left;
  Point bottom_right;
  Point top_right;
};

// Repeats a picture over the image's rectangle. One tile is centred on it before the offset.
struct Tiling {
  Point scale{1, 1};  // of a tile, as fractions of the rectangle
  Point offset;       // in tiles; a growing one moves the pattern left and up
};

// A picture file. One that cannot be loaded draws nothing, but keeps its size and takes touches.
class Image : public Figure {
 public:
  // Stretched to the size, or else at its natural one.
  Image(Group& parent, const FilePath& file, std::optional<Size> size = {});

  Corners corners;
  std::optional<Tiling> tiling;

  const FilePath& file() const { return file_; }
  bool loaded() const { return picture_.has_value(); }
  // Shows another file at the same size.
  void set_file(const FilePath& file);

  Rect local_bounds() const override { return Rect::around({}, size_); }
  void paint(Painter& painter) const override;

 private:
  FilePath file_;
  std::optional<Picture> picture_;
  Size size_;
};

}  // namespace quillbee
