// Builds a picture from a record, for screens that are described by data.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/group.h"
#include "engine/image.h"

namespace quillbee::core {

struct ImageDefinition {
  struct Still {
    std::string image;
    Size size;
  };
  struct Animation {
    std::string image;
    std::string sprite_data;  // the file with its frames and sequences
    std::optional<std::string> sequence;
    bool no_autoplay = false;
  };
  // A rectangle over which the image repeats.
  struct Fill {
    std::string image;
    Size size;
    Point grid{1, 1};  // how often, across and down
    Point offset;
  };
  struct RectangleShape {
    Size size;
    double corner_radius = 0;
  };
  struct DiscShape {
    double radius = 0;
  };
  struct PolygonShape {
    std::vector<Point> corners;
  };

  std::variant<Still, Animation, Fill, RectangleShape, DiscShape, PolygonShape> form;
  Placement placement;
  std::optional<double> scale_x;  // in place of the placement's scale
  std::optional<double> scale_y;
  Blend blend = Blend::normal;
  Color tint;    // see `rgb2lua`
  Corners path;  // distorts a still or a fill
  Effect filter;
};

Figure& add_image(Group& parent, const ImageDefinition& definition);

}  // namespace quillbee::core
