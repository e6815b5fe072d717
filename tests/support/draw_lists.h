#pragma once

#include <memory>

#include "engine/draw_list.h"

namespace quillbee::tests {

// The whole texture over the whole view, in two triangles.
inline DrawList covered_by(std::shared_ptr<Texture> texture, const Rect& view) {
  const auto corner = [&](float u, float v) {
    const Point place = view.point_at({u, v});
    return Vertex{static_cast<float>(place.x), static_cast<float>(place.y), u, v, 1};
  };
  return {.view = view,
          .vertices = {corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)},
          .draws = {{.texture = std::move(texture), .color = colors::white, .vertex_count = 6}}};
}

}  // namespace quillbee::tests
