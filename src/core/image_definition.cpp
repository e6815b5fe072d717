/*
 * Makes a figure from a record in two stages. The builder visits the record's form and adds the
 * matching kind of child to the parent, then `add_image` sets what all forms share: placement,
 * scale, blend, tint and filter.
 */
#include "core/image_definition.h"

#include "engine/engine.h"

namespace quillbee::core {
namespace {

struct Builder {
  Group& parent;
  const Corners& path;

  Figure& operator()(const ImageDefinition::Still& still) const { return add_distorted(still.image, still.size); }

  Figure& operator()(const ImageDefinition::Animation& animation) const {
    const SpriteData& data = parent.engine().sprite_data.load(animation.sprite_data);
    auto& sprite = parent.add<Sprite>(animation.image, data, data.sequences);
    if (animation.sequence) sprite.set_sequence(*animation.sequence);
    if (!animation.no_autoplay) sprite.play();
    return sprite;
  }

  Figure& operator()(const ImageDefinition::Fill& fill) const {
    Image& image = add_distorted(fill.image, fill.size);
    // The scale is the share of the rectangle that one copy covers: a grid of 4 by 2 gives 0.25
    // and 0.5. Neither part of the grid may be zero.
    image.tiling = Tiling{.scale = {1 / fill.grid.x, 1 / fill.grid.y}, .offset = fill.offset};
    return image;
  }

  Figure& operator()(const ImageDefinition::RectangleShape& shape) const {
    // The white lasts only until `add_image` sets the tint.
    return parent.add<Rectangle>(shape.size, colors::white, shape.corner_radius);
  }
  Figure& operator()(const ImageDefinition::DiscShape& shape) const { return parent.add<Disc>(shape.radius); }
  Figure& operator()(const ImageDefinition::PolygonShape& shape) const { return parent.add<Polygon>(shape.corners); }

  Image& add_distorted(const std::string& file, Size size) const {
    Image& image = parent.add_image(file, size);
    image.corners = path;
    return image;
  }
};

}  // namespace

Figure& add_image(Group& parent, const ImageDefinition& definition) {
  Figure& figure = std::visit(Builder{parent, definition.path}, definition.form);
  figure.place(definition.placement);
  // This has to follow `place`, as an axis without its own value keeps the scale that was set
  // there.
  figure.scale = {definition.scale_x.value_or(figure.scale.x), definition.scale_y.value_or(figure.scale.y)};
  figure.blend = definition.blend;
  figure.color = definition.tint;
  figure.effect = definition.filter;
  return figure;
}

}  // namespace quillbee::core
