#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/draw_list.h"

namespace quillbee {

class Figure;
class Node;
struct Stroke;

// Walks the display tree and gathers what its nodes paint. All points are in the coordinates of the node
// that is painting.
class Painter {
 public:
  // The node and all below it, where they are on the screen.
  static DrawList record(const Node& root);

  // Corners in the order top left, bottom left, bottom right, top right.
  using Quad = std::array<Point, 4>;
  static Quad quad_of(const Rect& rect, const Transform& transform = {});

  struct Look {
    Color color;
    Blend blend = Blend::normal;
    const Effect* effect = nullptr;
    bool repeat = false;
  };
  static Look look_of(const Figure& figure);

  // `source` is the part of the texture, in fractions of its size.
  void picture(const std::shared_ptr<Texture>& texture, const Quad& quad, const Look& look,
               const Rect& source = {0, 0, 1, 1});
  void fill(std::span<const Point> outline, const Look& look);
  void stroke(std::span<const Point> outline, bool closed, const Stroke& stroke, Blend blend);
};

}  // namespace quillbee
