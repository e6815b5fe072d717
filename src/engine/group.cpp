/*
 * Manages the ordered children of a display node: creation, moves between parents, bounds, hit
 * limits and removal. New nodes are owned by the engine's node pool, while `children_` holds plain
 * pointers, so each change must keep that list and the child's `parent_` in step. `destroy` and
 * `discard` are separate ways down the tree, and each deals with the children through its own
 * method here.
 */
#include "engine/group.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/sprite.h"

namespace quillbee {
namespace {

template <typename T>
T& placed(T& node, const Placement& placement) {
  node.place(placement);
  return node;
}

}  // namespace

// Children are left only when a constructor has thrown.
Group::~Group() { discard_children(); }

Group& Group::add_group(const Placement& placement) { return placed(add<Group>(), placement); }

Image& Group::add_image(const FilePath& file, Size size, const Placement& placement) {
  return placed(add<Image>(file, size), placement);
}

Sprite& Group::add_sprite(const std::string& image, const Placement& placement) {
  const SpriteData& data = engine().sprite_data.beside(image);
  return placed(add<Sprite>(image, data, data.sequences), placement);
}

void Group::adopt(std::unique_ptr<Node> node) {
  // A group that is no longer alive still accepts the node but discards it at once; the pool takes
  // it either way, because `add` goes on to return a reference.
  if (!alive()) node->discard();
  engine().nodes.adopt(std::move(node));
}

void Group::insert_at(size_t index, Node& child) {
  if (!alive() || !child.alive()) return;
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &child) throw std::logic_error("a group cannot hold itself");
  }
  // Leaving first means the index counts the remaining children. Moving a to 2 in [a, b, c] leaves
  // [b, c] and gives [b, c, a]; the clamp also covers `insert`, which passes the size from before
  // the move.
  child.leave_parent();
  child.parent_ = this;
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), &child);
}

void Group::set_mask(const FilePath& file, Point centre, Point mask_scale) {
  mask.reset();
  if (const auto picture = engine().pictures.load(file)) {
    mask = Mask{.texture = picture->texture, .size = picture->size, .position = centre, .scale = mask_scale};
  }
}

Rect Group::local_bounds() const {
  if (clip) return Rect::around({}, *clip);
  // Stays empty until a child has room, so the group's own origin is not drawn into the bounds.
  std::optional<Rect> all;
  for (const Node* child : children_) {
    const Rect own = child->local_bounds();
    if (own.size() == Size{}) continue;  // an empty group takes no room
    const Rect bounds = child->to_parent().apply(own);
    all = all ? all->united(bounds) : bounds;
  }
  return all.value_or(Rect{});
}

bool Group::covers(Point local) const {
  return (!clip || Rect::around({}, *clip).contains(local)) && (!mask || mask->bounds().contains(local));
}

void Group::destroy_children() {
  // Destroying one child may move or remove others, so this walks a copy and acts only on those
  // whose parent is still this group.
  for (Node* child : std::vector(children_)) {
    if (child->parent_ == this) child->destroy();
    // One that is still here is in the middle of its own `destroy`, which is left to finish.
    if (child->parent_ == this) child->leave_parent();
  }
}

void Group::discard() {
  discard_children();
  Node::discard();
}

// Ends only because each child's `discard` takes it out of `children_`.
void Group::discard_children() {
  while (!children_.empty()) children_.back()->discard();
}

}  // namespace quillbee
