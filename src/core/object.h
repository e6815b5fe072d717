#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/tracked_sound.h"
#include "engine/engine.h"

namespace quillbee::core {

// What the game's screens are built of: a group that knows the context, has named layers and a sound of its
// own, and can be paused. Destroying it runs `on_destroy` while everything is still there, then stops its
// sound, its timers and its transitions, and then destroys its children.
class Object : public Group, public TrackedSound {
 public:
  // With a size it is a container, which shows its children only inside that rectangle around its origin.
  Object(Group& parent, Context& context, std::optional<Size> container = {});

  Context& context() const { return shared_; }

  // A group on top of all that the object holds so far; the existing one when the name is taken.
  Group& add_layer(std::string_view name);
  // The same, in a layer, which is made if it is missing. An existing group is moved to the layer.
  Group& add_group(std::string_view name, std::optional<std::string_view> layer_name = {});
  using Group::add_group;
  // An unknown name is an error.
  Group& layer(std::string_view name) const;
  Group& group(std::string_view name) const;

  // Holds or resumes the object's sound, and the timers, transitions and sprites of it and all in it.
  void pause(bool paused);
  bool is_paused() const { return is_paused_; }
  // Lets a sprite or a nested object play on while this object is paused.
  void ignore_pause(Node& item) { ignoring_pause_.emplace_back(item); }

 protected:
  // Runs first when the paused state changes.
  virtual void on_pause(bool /*paused*/) {}

 private:
  using NamedGroups = std::map<std::string, Ref<Group>, std::less<>>;

  void after_destroy_hook() final { cancel_sound(); }
  void pause_children(const Group& holder, bool paused);

  Context& shared_;
  NamedGroups layers_;
  NamedGroups groups_;
  std::vector<Ref<Node>> ignoring_pause_;
  bool is_paused_ = false;
};

}  // namespace quillbee::core
