/*
 * Attaches touch listeners for presses: one that holds the touch focus until the finger lifts, and
 * one that removes itself at the first touch.
 */
#include "wards/common/press.h"

#include "engine/shape.h"

namespace quillbee::wards {

Node& add_touch_area(Group& layer, const Rect& area) {
  auto& zone = layer.add<Rectangle>(area);
  zone.visible = false;
  // Lets the rectangle take touches although it is invisible.
  zone.hit_testable = true;
  return zone;
}

void make_pressable(Node& node, Callback on_press, Callback on_release) {
  node.on_touch(node,
                [&node, on_press = std::move(on_press), on_release = std::move(on_release)](const TouchEvent& touch) {
                  if (touch.began()) {
                    node.take_focus();
                    on_press();
                  } else if (touch.finished() && node.has_focus()) {
                    // Reached only by a finger that came down on this node; one that slid in from
                    // elsewhere never gave it the focus.
                    node.release_focus();
                    if (on_release) on_release();
                  }
                  return true;
                });
}

void on_first_press(Node& button, Callback action) {
  button.hit_testable = true;
  button.on_touch(button, [&button, action = std::move(action)](const TouchEvent& touch) {
    if (touch.began()) {
      button.remove_touch_listener();
      action();
    }
    return true;
  });
}

}  // namespace quillbee::wards
