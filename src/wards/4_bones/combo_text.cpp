/*
 * Shows a running count above the middle of the screen, which fades in with the first catch,
 * bounces at each one and fades out at the end.
 */
#include "wards/4_bones/combo_text.h"

#include <fmt/format.h>

#include "core/ui_effects.h"
#include "engine/screen.h"

namespace quillbee::wards {

ComboText::ComboText(Group& parent) : Text(parent, "1x COMBO", {.font = "FredokaOne-Regular", .size = 16}) {
  place({.position = Screen::centre - Point{0, 50}, .alpha = 0});
}

void ComboText::count_catch() {
  set_text(fmt::format("{}x COMBO", ++combo_count_));
  if (combo_count_ == 1) fade_to(1);
  core::ui_effects::bounce(*this, {.frames = {{200ms, 1.2}, {200ms, 1}}, .name = "combo_higher"});
}

// Zeroes the count as it reads it, so a repeated call starts no second fade.
void ComboText::end_combo() {
  if (std::exchange(combo_count_, 0) > 0) fade_to(0);
}

void ComboText::fade_to(double goal) {
  cancel_transition("combo");
  animate("combo", *this, {.alpha = goal, .time = 250ms});
}

}  // namespace quillbee::wards
