/*
 * Builds a scene's corner buttons from a list of entries and finds them again by key. The key
 * picks a fixed row of pictures, size and corner. A press notes the button's name, clicks and
 * bounces, and the end of the bounce leads to the entry's action.
 */
#include "core/hud/navigation.h"

#include <array>

#include "core/hud/interface_images.h"
#include "core/ui_effects.h"

namespace quillbee::core {
namespace {

constexpr double edge_margin = 10;

struct ButtonLook {
  std::string_view name;
  std::string_view default_image;
  std::string_view pressed_image;
  Size size;
  Point corner;
};

const ButtonLook& look_of(NavigationKey key) {
  // The key's value is the index, so the rows must keep the order of `NavigationKey`.
  static constexpr std::array<ButtonLook, 3> looks = {{
      {"button_next", "button_next_11.png", "button_next_12.png", {57, 57}, anchors::bottom_right},
      {"back_button", "button_back_11.png", "button_back_12.png", {57, 57}, anchors::bottom_left},
      {"lock_button", "button_unlock_11.png", "button_unlock_12.png", {55, 60}, anchors::bottom_right},
  }};
  return looks[static_cast<size_t>(key)];
}

}  // namespace

Navigation::Navigation(Group& parent, Context& context, const std::vector<NavigationEntry>& entries)
    : Object(parent, context), log_(context, "NAVIGATION") {
  log_("Creating buttons");
  for (const NavigationEntry& entry : entries) add_button(entry);
}

void Navigation::enable_all() const {
  for (const auto& [key, button] : buttons_) button->visible = true;
}

void Navigation::disable_all() const {
  for (const auto& [key, button] : buttons_) button->visible = false;
}

void Navigation::bounce(NavigationKey key) const { ui_effects::button_press_bounce(button(key), {}, "transition"); }

void Navigation::add_button(const NavigationEntry& entry) {
  const ButtonLook& look = look_of(entry.key);
  const ImageFaces faces{interface_image(look.default_image), interface_image(look.pressed_image), look.size};
  // The handler holds its own copy of the entry, as the caller's list may be gone by the time of a
  // press.
  auto& added = add<Button>(faces, [this, entry] { press(entry); });
  // The same corner picks the point on the screen and the button's anchor, so the margin is 10
  // whatever the button's size.
  added.place({.position = context().utils.visible().grown(-edge_margin).point_at(look.corner), .anchor = look.corner});
  buttons_[entry.key] = &added;
}

void Navigation::press(const NavigationEntry& entry) {
  Button& pressed = button(entry.key);
  context().last_button_pressed = look_of(entry.key).name;
  context().sounds.buttonSound();
  pressed.enabled = false;
  ui_effects::button_press_bounce(pressed, [&pressed, action = entry.action] {
    // The action comes last because it may destroy the navigation, and the button with it.
    pressed.enabled = true;
    if (action) action();
  });
}

void Navigation::on_destroy() { log_("destroying UI"); }

}  // namespace quillbee::core
