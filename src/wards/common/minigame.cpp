/*
 * Sets up the layers and buttons that ward games share, and turns presses into calls of `go_back`
 * and `go_next`. The device's back key presses the on-screen back button, so both take the same
 * path. The buttons exist only after `add_coins_and_navigation`; showing or hiding them earlier
 * would reach through an empty `navigation_`.
 */
#include "wards/common/minigame.h"

#include "core/hud/navigation.h"
#include "hub/stars/coins_display.h"

namespace quillbee::wards {

using core::NavigationKey;

// The braces make the five layers in the order written, which stacks them from back to ui.
Minigame::Minigame(Group& parent, hub::Context& hub, const core::SceneOptions& options)
    : GameScene(parent, hub.core, options),
      hub_(hub),
      sounds_(hub.core.sounds),
      screen_(hub.core.utils.visible()),
      log_(hub.core, scene_name(), core::DebugLog::Style::ward_step),
      layers_{add_layer("back"), add_layer("middle"), add_layer("front"), add_layer("tools"), add_layer("ui")} {}

Group& Minigame::add_layer_above(const Group& other) {
  Group& added = add_group();
  // The new group is moved to the index after `other`: if that is at 1, it goes to 2. `other` must
  // be a direct child of the scene.
  insert_at(std::ranges::find(children(), &other) - children().begin() + 1, added);
  return added;
}

Image& Minigame::add_on_bottom_edge(Group& into, const FilePath& file, Size image_size) {
  return into.add_image(file, image_size, {.position = screen_.point_at(anchors::bottom), .anchor = anchors::bottom});
}

Point Minigame::progress_point() const { return {Screen::centre.x, context().utils.calcY(20) + safe_offset()}; }

void Minigame::add_coins_and_navigation() {
  coins_display_ = hub::new_coins_display(layers_.ui, hub_);
  coins_display_->show(false);

  const std::vector<core::NavigationEntry> buttons{{NavigationKey::back_button, [this] { back_button_pressed(); }},
                                                   {NavigationKey::next_button, [this] { next_button_pressed(); }}};
  navigation_ = layers_.ui.add<core::Navigation>(context(), buttons);
  hide_next_button();
}

void Minigame::show_next_button() { navigation_->enable_button(NavigationKey::next_button); }

void Minigame::hide_next_button() {
  if (!context().tivoro_settings.fast_forward) navigation_->disable_button(NavigationKey::next_button);
}

void Minigame::hide_back_button() { navigation_->disable_button(NavigationKey::back_button); }

// The key works also while the button is hidden.
void Minigame::onBackButtonPressed() {
  log_("onBackButtonPressed {}", scene_name());
  if (navigation_) navigation_->button(NavigationKey::back_button).press();
}

void Minigame::back_button_pressed() {
  // Next has been quicker: the patient is on the way on, and must not be marked as sent back.
  if (engine().scenes.changing()) return;
  log_("back button pressed");
  go_back();
}

void Minigame::next_button_pressed() {
  if (!is_loaded) return;
  log_("next button pressed");
  // Hidden before leaving, so that a second press does not call `go_next` again, unless
  // `fast_forward` keeps the button.
  hide_next_button();
  go_next();
}

}  // namespace quillbee::wards
