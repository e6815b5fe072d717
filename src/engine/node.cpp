/*
 * Keeps a node's place in the tree, maps points between its own, its parent's and content
 * coordinates, and runs its touches and its end. Every mapping rests on to_parent, which
 * to_content multiplies up the chain of parents. Touch handlers and destroy hooks run through the
 * engine's dispatcher. A node ends in discard, which takes it out of its parent before the pool
 * retires it.
 */
#include "engine/node.h"

#include "engine/engine.h"

namespace quillbee {

Node::Node(Group& parent) : Owner(parent.engine()), parent_(&parent) { parent.children_.push_back(this); }

Node::~Node() { leave_parent(); }

void Node::place(const Placement& placement) {
  position = placement.position.value_or(position);
  anchor = placement.anchor.value_or(anchor);
  if (placement.scale) set_scale(*placement.scale);
  rotation = placement.rotation.value_or(rotation);
  alpha = placement.alpha.value_or(alpha);
  visible = placement.visible.value_or(visible);
}

void Node::to_front() {
  if (parent_) parent_->insert(*this);
}

void Node::to_back() {
  // Children are painted in list order, so index 0 lies beneath its siblings.
  if (parent_) parent_->insert_at(0, *this);
}

Transform Node::to_parent() const {
  Transform transform = Transform::of(position, rotation, scale);
  // Moves the origin so that the pivot lands on position. With position (100, 50), scale 2, no
  // rotation and pivot (10, 0), the origin becomes (80, 50), and the pivot maps to 80 + 2 * 10 =
  // 100.
  transform.origin = transform.apply(-pivot());
  return transform;
}

Transform Node::to_content() const { return parent_ ? parent_->to_content() * to_parent() : to_parent(); }

Point Node::content_to_local(Point content) const {
  const auto inverse = to_content().inverse();
  return inverse ? inverse->apply(content) : Point{};
}

Point Node::content_position() const { return parent_ ? parent_->local_to_content(position) : position; }

void Node::on_touch(const Owner& owner, TouchHandler handler) {
  touch_listener_ = std::make_shared<const TouchListener>(TouchListener{owner.lifetime(), std::move(handler)});
}

bool Node::send_touch(const TouchEvent& touch) {
  if (!alive() || !has_touch_listener()) return false;
  const auto listener = touch_listener_;  // the handler may replace itself
  bool handled = true;                    // a listener that fails has still taken its touch
  engine().dispatcher.run("touch listener", [&] { handled = listener->handler(touch); });
  return handled;
}

void Node::take_focus() {
  if (alive()) engine().touch.set_focus(*this);
}

void Node::release_focus() {
  if (has_focus()) engine().touch.clear_focus();
}

bool Node::has_focus() const { return engine().touch.focus() == this; }

void Node::destroy() {
  // The node stays alive during its hook, so destroying_ is what stops a hook that calls destroy
  // again.
  if (!alive() || std::exchange(destroying_, true)) return;
  engine().dispatcher.run("destroy hook", [this] {
    // Has a run of its own so that a failing hook does not skip the steps below, which silence the
    // node, end its children and retire it.
    engine().dispatcher.run("destroy hook", [this] { on_destroy(); });
    after_destroy_hook();
    end_life();
    destroy_children();
    discard();
  });
}

void Node::discard() {
  end_life();
  leave_parent();
  engine().nodes.retire(*this);
}

void Node::leave_parent() {
  // Clears parent_ before erasing, so the second call, from the destructor after discard, does
  // nothing.
  if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

}  // namespace quillbee
