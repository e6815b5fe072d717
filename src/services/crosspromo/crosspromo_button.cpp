/*
 * Places the menu button and runs its three animations: press, growing and shrinking. Two events
 * drive it from outside: one with the remote setting shows or hides it, the other puts the badge
 * on or takes it off. A press disables the button until its bounce has ended and the screen is
 * open.
 */
#include "services/crosspromo/crosspromo_button.h"

#include "core/ui_effects.h"
#include "services/crosspromo/pieces.h"
#include "services/remote_config.h"

namespace quillbee::services {
namespace {

// The y axis points down, so a badge at {35, -12} sits to the right of the button's middle and
// above it.
struct Look {
  const char* file;
  Size size;
  Size badge_size;
  Point badge_position;
};

constexpr Look large_look{"more_tivoro_games.png", {88, 83}, {25, 25}, {35, -12}};
constexpr Look mini_look{"more_tivoro_mini.png", {55, 33}, {15, 15}, {21, -13}};

constexpr double overhang = 12;  // below the screen's bottom edge
constexpr double tiny = 0.01;
// A press, the growing and the shrinking each replace the other two.
constexpr const char* motion = "transition";

const Look& look(bool mini) { return mini ? mini_look : large_look; }

}  // namespace

CrosspromoButton::CrosspromoButton(Group& parent, Crosspromo& crosspromo, CrosspromoButtonOptions options)
    : Object(parent, crosspromo.core()),
      crosspromo_(crosspromo),
      mini_(options.mini),
      button_(add_crosspromo_image(*this, look(mini_).file, look(mini_).size)) {
  const Rect screen = engine().screen.visible();
  const double margin = screen.height() > screen.width() ? 5 : 10;
  const Size picture = button_.size();
  // The position is the picture's centre. The large one, 83 high, gets its centre 41.5 - 12 = 29.5
  // above the bottom edge, which leaves 12 of it hanging out.
  position = {screen.right - picture.width / 2 - margin, screen.bottom - picture.height / 2 + overhang};
  visible = context().tivoro_settings.more_tivoro_games;

  button_.on_touch(*this, [this](const TouchEvent& touch) {
    // enabled_ is tested first, so a disabled button does not even take the touch focus.
    if (enabled_ && completes_press(button_, touch)) press();
    return true;
  });
  listen<RemoteConfigEvent>([this](const auto& event) { remote_config_event(event.more_tivoro_games); });
  listen<NewCrosspromoAppsEvent>([this](const auto& event) { new_crosspromo_apps(event.status); });
}

void CrosspromoButton::press() {
  enabled_ = false;
  context().sounds.play_sound("button_sound");
  const auto open = [this] {
    crosspromo_.new_crosspromo();
    end_press();
  };
  core::ui_effects::bounce(
      *this,
      {.frames = {{100ms, {1.1, 0.9}}, {90ms, {0.91, 1.09}}, {80ms, {1.08, 0.92}}, {70ms, {0.93, 1.07}}, {60ms, 1}},
       .name = motion,
       .callback = open});
}

// Gives back the focus that completes_press leaves with the picture after a finished press.
void CrosspromoButton::end_press() {
  button_.release_focus();
  enabled_ = true;
}

void CrosspromoButton::remote_config_event(bool switched_on) {
  // An event that repeats the present state starts no animation and no load.
  if (switched_on == visible) return;
  if (switched_on) {
    core::ui_effects::bounce(*this,
                             {.frames = {{150ms, 1.1}, {70ms, 0.9}, {60ms, 1}}, .start_scale = tiny, .name = motion});
    crosspromo_.catalogue().load_in_background();
    return;
  }
  // A press that is cut short must not leave the touch focus with a hidden button.
  enabled_ = false;
  core::ui_effects::stop(*this, motion);
  animate(motion, *this, {.scale = tiny, .time = 150ms}, [this] {
    visible = false;
    // Needed without a press too: it sets enabled_ again for the next time the button is shown.
    end_press();
  });
}

void CrosspromoButton::new_crosspromo_apps(bool any) {
  if (!any) return exclamation_.destroy();
  // A repeated true must not stack a second badge on the first.
  if (exclamation_) return;
  const Look& style = look(mini_);
  exclamation_ = add_crosspromo_image(*this, "new_mini.png", style.badge_size, {.position = style.badge_position});
}

}  // namespace quillbee::services
