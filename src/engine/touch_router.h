#pragma once

#include <optional>

#include "engine/group.h"

namespace quillbee {

// Carries the one finger to the nodes under it: topmost first, each followed by its ancestors, until one
// handles the touch. Nodes without a listener block nothing.
class TouchRouter {
 public:
  explicit TouchRouter(Group& stage) : stage_(stage) {}

  void deliver(TouchPhase phase, Point position);
  // Ends the touch under way, if there is one, as cancelled.
  void cancel();
  // Drops what is left of the touch under way. For a handler that takes its node from under the finger.
  void ignore_rest() { ignoring_ = finger_.has_value(); }

  Node* focus() const { return focus_.get(); }
  void set_focus(Node& node) { focus_ = node; }
  void clear_focus() { focus_ = {}; }

 private:
  void route(const TouchEvent& touch);

  Group& stage_;
  Ref<Node> focus_;
  std::optional<TouchEvent> finger_;  // the latest event, while the finger is down
  bool ignoring_ = false;
};

}  // namespace quillbee
