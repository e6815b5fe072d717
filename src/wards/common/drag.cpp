/*
 * Turns touches on a node into a drag, and lets callers end one, cancel it or carry the node into
 * another group. The touch focus marks a running drag: moves and lifts count just while the node
 * holds it, so the drag stops once the focus is released.
 */
#include "wards/common/drag.h"

namespace quillbee::wards {

void make_draggable(Node& node, Drag drag) {
  node.on_touch(node, [&node, drag = std::move(drag), offset = Point{}](const TouchEvent& touch) mutable {
    if (touch.began()) {
      node.take_focus();
      if (drag.on_grab) drag.on_grab(touch.position);
      if (drag.grip == Grip::where_touched) offset = node.content_position() - touch.position;
    } else if (node.has_focus() && touch.moved()) {
      const Point place = node.parent()->content_to_local(touch.position + offset);
      if (drag.on_move) {
        drag.on_move(place);
      } else {
        node.position = place;
      }
    } else if (node.has_focus()) {
      node.release_focus();
      if (drag.on_release) drag.on_release(touch.position);
    }
    return true;
  });
}

void end_drag(Node& node) { node.send_touch({.phase = TouchPhase::ended, .position = node.content_position()}); }

void make_undraggable(Node& node) {
  node.release_focus();
  node.remove_touch_listener();
}

void move_into(Group& group, Node& node) {
  // Converted while the node is still in its old group, because its place in content coordinates
  // is worked out from there.
  node.position = group.content_to_local(node.content_position());
  group.insert(node);
}

Circle drop_circle(const Node& target, Point offset, double radius) {
  return {.centre = target.content_position() + offset, .radius = radius};
}

}  // namespace quillbee::wards
