/*
 * Keeps an object's layers and groups findable by name, and spreads a pause through the tree of
 * its children. Both maps refer to groups that are also nodes in that tree, so one group is
 * reached either by name or by walking the children. Adding under a taken name warns and returns
 * the existing group, while looking up an unknown one throws.
 */
#include "core/object.h"

#include <algorithm>

namespace quillbee::core {
namespace {

Group* find_group(const auto& groups, std::string_view name) {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : found->second.get();
}

Group& existing_group(const auto& groups, std::string_view name) {
  Group* group = find_group(groups, name);
  if (!group) throw std::invalid_argument(fmt::format(R"(no layer or group "{}")", name));
  return *group;
}

DebugLog object_log(const Context& context) { return {context, "OBJECT"}; }

}  // namespace

Object::Object(Group& parent, Context& context, std::optional<Size> container)
    : Group(parent), TrackedSound(context, *this), shared_(context) {
  clip = container;
}

Group& Object::add_layer(std::string_view name) {
  if (Group* existing = find_group(layers_, name)) {
    object_log(shared_)("WARNING - layer already exists: {}", name);
    return *existing;
  }
  return *(layers_[std::string(name)] = add<Group>());
}

Group& Object::add_group(std::string_view name, std::optional<std::string_view> layer_name) {
  const DebugLog log = object_log(shared_);
  Group* holder = layer_name ? find_group(layers_, *layer_name) : nullptr;
  // Checked before a missing layer is made: an existing group whose layer is unknown stays where
  // it is, and no layer is added.
  if (Group* existing = find_group(groups_, name)) {
    log("WARNING - group already exists: {}", name);
    if (holder) {
      holder->insert(*existing);
      log("WARNING - group reinserted to new parent: {}", *layer_name);
    }
    return *existing;
  }
  if (layer_name && !holder) {
    log("WARNING - creating groups parent layer: {}", *layer_name);
    holder = &add_layer(*layer_name);
  }
  return *(groups_[std::string(name)] = (holder ? *holder : *this).add<Group>());
}

Group& Object::layer(std::string_view name) const { return existing_group(layers_, name); }

Group& Object::group(std::string_view name) const { return existing_group(groups_, name); }

void Object::pause(bool paused) {
  if (!alive() || paused == is_paused_) return;
  // `on_pause` runs while `is_paused` still gives the old state, which changes only at the end.
  on_pause(paused);
  if (paused) {
    sound_channel().pause();
  } else {
    sound_channel().resume();
  }
  set_tasks_paused(paused);
  pause_children(*this, paused);
  is_paused_ = paused;
}

void Object::pause_children(const Group& holder, bool paused) {
  // Walks a copy, because a nested object's `on_pause` may add or remove children.
  for (Node* child : std::vector(holder.children())) {
    const bool plays_on = std::ranges::count(ignoring_pause_, child, &Ref<Node>::get) > 0;
    if (auto* object = dynamic_cast<Object*>(child)) {
      // A nested object handles its own children with its own list of exceptions, so the walk does
      // not enter it.
      if (!plays_on) object->pause(paused);
      continue;
    }
    // Comes before the exception is applied: an ignored sprite keeps playing, but its timers and
    // transitions are held.
    child->set_tasks_paused(paused);
    if (const Group* inner = child->as_group()) pause_children(*inner, paused);
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || plays_on) continue;
    if (paused) {
      sprite->pause();
    } else {
      sprite->play();
    }
  }
}

}  // namespace quillbee::core
