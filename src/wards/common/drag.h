// Dragging a tool with one finger, and dropping it on a target.
#pragma once

#include <functional>

#include "engine/group.h"

namespace quillbee::wards {

enum class Grip {
  at_anchor,      // the node's anchor point goes to the finger
  where_touched,  // the node keeps the distance from the finger that it has after `on_grab`
};

// Each action is optional.
struct Drag {
  Grip grip = Grip::at_anchor;
  std::function<void(Point finger)> on_grab;
  // Gets the place to which the finger has pulled the node, in its parent's coordinates, and puts it there or
  // as near as the step allows. Without it the node simply follows.
  std::function<void(Point place)> on_move;
  // The finger has lifted or the touch was cancelled; the focus is already released.
  std::function<void(Point finger)> on_release;
};

// The node holds the touch focus from a touch's beginning to its end, and consumes every touch on it.
void make_draggable(Node& node, Drag drag);
// Ends a running drag as if the finger had lifted at the node; the finger's later moves no longer reach it.
void end_drag(Node& node);
// Lets go without `on_release`. The node takes no touches until it is made draggable again.
void make_undraggable(Node& node);

// Moves a node to the top of another group without moving it on the screen.
void move_into(Group& group, Node& node);

// Where a dragged thing counts as dropped: an unseen circle in content coordinates, fixed when the step is built.
Circle drop_circle(const Node& target, Point offset, double radius);

}  // namespace quillbee::wards
