#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/draw_list.h"

namespace quillbee {

class Engine;
class Figure;
class Group;
class Node;
struct Picture;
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
    Size texture_size;  // in plain pixels, which a blur is measured in
  };
  static Look look_of(const Figure& figure);

  // `source` is the part of the texture, in fractions of its size.
  void picture(const std::shared_ptr<Texture>& texture, const Quad& quad, const Look& look,
               const Rect& source = {0, 0, 1, 1});
  // One frame of a sheet, given in the units of `sheet_size`; nothing of its neighbours shows.
  void frame(const Picture& sheet, Size sheet_size, const Rect& frame, const Quad& quad, Look look);
  void fill(std::span<const Point> outline, const Look& look);
  void stroke(std::span<const Point> outline, bool closed, const Stroke& stroke, Blend blend);

 private:
  // What a node inherits from its ancestors.
  struct State {
    Transform to_content;
    double alpha = 1;
    int stencil = -1;
    Rect window;  // nothing outside it can show
  };

  explicit Painter(const Engine& engine);

  void visit(const Node& node);
  void visit_children(const Group& group);
  bool limit_to(const Rect& area, std::shared_ptr<Texture> texture);
  bool can_show(const Rect& content_area) const;
  // Makes a draw of the vertices that were added since the last one.
  Draw& add_draw(const Look& look);

  const Engine& engine_;
  State state_;
  DrawList list_;
};

}  // namespace quillbee
