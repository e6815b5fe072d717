#pragma once

#include <map>
#include <vector>

#include "core/object.h"
#include "engine/button.h"

namespace quillbee::core {

// The back button lies in the bottom left corner; the other two share the bottom right one.
enum class NavigationKey { next_button, back_button, lock_button };

struct NavigationEntry {
  NavigationKey key;
  Callback action;
};

// A scene's corner buttons. A press clicks and bounces, with the button disabled meanwhile, and then calls
// the action; destroying the navigation drops a press that is under way.
class Navigation : public Object {
 public:
  Navigation(Group& parent, Context& context, const std::vector<NavigationEntry>& entries);

  // Asking for a button that the navigation was not built with is an error.
  Button& button(NavigationKey key) const { return *buttons_.at(key); }

  // These show and hide; `Button::enabled` is another matter.
  void enable_button(NavigationKey key) const { button(key).visible = true; }
  void disable_button(NavigationKey key) const { button(key).visible = false; }
  void enable_all() const;
  void disable_all() const;
  // The press effect alone. It shows a hidden button.
  void bounce(NavigationKey key) const;

 private:
  void add_button(const NavigationEntry& entry);
  void press(const NavigationEntry& entry);
  void on_destroy() override;

  DebugLog log_;
  std::map<NavigationKey, Button*> buttons_;
};

}  // namespace quillbee::core
