/*
 * Turns raw finger positions into touch events and finds who gets them. A node with the focus gets
 * the event alone; otherwise the nodes under the finger are asked in turn until one takes it, and
 * what none takes goes to the general listeners.
 */
#include "engine/touch_router.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/engine.h"

namespace quillbee {
namespace {

void add_with_ancestors(Node& leaf, std::vector<Node*>& targets) {
  // Once an ancestor is listed, so are those above it. With a in front of b in group g, the order
  // is a, g, g's ancestors, b.
  for (Node* node = &leaf; node && std::ranges::find(targets, node) == targets.end(); node = node->parent()) {
    targets.push_back(node);
  }
}

void collect_targets(Node& node, Point in_parent, std::vector<Node*>& targets) {
  if ((!node.visible || node.alpha <= 0) && !node.hit_testable) return;
  const auto to_local = node.to_parent().inverse();
  if (!to_local) return;
  const Point local = to_local->apply(in_parent);
  // A group that does not cover the point hides its children from it as well.
  if (!node.covers(local)) return;

  const Group* group = node.as_group();
  if (!group) return add_with_ancestors(node, targets);
  for (Node* child : std::views::reverse(group->children())) collect_targets(*child, local, targets);
}

}  // namespace

void TouchRouter::deliver(TouchPhase phase, Point position) {
  // A touch still under way is ended first, so its listeners hear of a cancellation before the new
  // one begins.
  if (phase == TouchPhase::began) cancel();
  const TouchEvent touch{.phase = phase,
                         .position = position,
                         .start = finger_ ? finger_->start : position,
                         .time = stage_.engine().clock.now()};
  // Set before the listeners run, so that a `cancel` from one of them sees the current state.
  finger_ = touch.finished() ? std::nullopt : std::optional(touch);
  if (ignoring_) {
    // The event that finishes an ignored touch is swallowed too; the next touch is heard.
    ignoring_ = !touch.finished();
    return;
  }
  stage_.engine().dispatcher.run("touch listener", [&] { route(touch); });
}

void TouchRouter::cancel() {
  if (finger_) deliver(TouchPhase::cancelled, finger_->position);
}

void TouchRouter::route(const TouchEvent& touch) {
  if (Node* holder = focus()) {
    holder->send_touch(touch);
    return;
  }
  // The targets are fixed beforehand: listeners may move, add and destroy nodes.
  std::vector<Node*> targets;
  collect_targets(stage_, touch.position, targets);
  if (std::ranges::any_of(targets, [&](Node* target) { return target->send_touch(touch); })) return;
  stage_.engine().events.dispatch(touch);
}

}  // namespace quillbee
