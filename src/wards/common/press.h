// Things that are pressed rather than dragged. They consume every touch on them.
#pragma once

#include "engine/group.h"

namespace quillbee::wards {

// An unseen part of the screen that can be touched.
Node& add_touch_area(Group& layer, const Rect& area);

// The node holds the touch focus until the finger lifts, wherever that is.
void make_pressable(Node& node, Callback on_press, Callback on_release = {});
// A button that works once, lit or not.
void on_first_press(Node& button, Callback action);

}  // namespace quillbee::wards
