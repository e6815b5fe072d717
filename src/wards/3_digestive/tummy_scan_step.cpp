/*
 * Lets the player hold a scanner over the patient while a monitor draws its picture. Each drag
 * moves the scanner and sets is_active_ from its place; only a change of that flag fades the light
 * and, when it turns on, starts the monitor. The monitor asks again between passes, so the next
 * one starts only if the scanner is over the tummy, and it reports its end to finish(). The tool
 * is put away from finish() or, if it is still held then, from let_go().
 */
#include "wards/3_digestive/tummy_scan_step.h"

#include <algorithm>

#include "wards/3_digestive/images.h"
#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

constexpr Circle scan_zone{.centre = Screen::centre + Point{0, 30}, .radius = 50};
// Any further left, and the end of the cable would come onto the screen.
constexpr double leftmost_x = 90;

}  // namespace

// add_monitor() runs before the hand and the tool are bound, so only its later callbacks may reach
// them.
TummyScanStep::TummyScanStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::digestive, .number = 1}),
      monitor_(add_monitor()),
      assistant_hand_(layers_.front.add<ToolHand>(context())),
      tool_group_(layers_.front.add_group()),
      tool_light_(tool_group_.add_image(digestive_image("scanner_glow.png"), {82, 52},
                                        {.position = Point{-1, -3}, .alpha = 0})) {
  add_backdrop("images/bg1.png");
  layers_.back.add_image("images/bed.png", {256, 401}, {.position = Screen::centre});
  add_patient({.position = Screen::centre + Point{0, 150}, .scale = 0.65}).mouth_expression(hub::Expression::normal);
  tool_group_.add_image(digestive_image("scanner.png"), {381, 128}, {.position = Point{170, -65}});
  offer_tool();
  add_hud();
}

ScanMonitor& TummyScanStep::add_monitor() {
  const ScanMonitorOptions options{.position = {Screen::centre.x, screen_.bottom - 60},
                                   .screen_bg = {digestive_image("scanner_screen_bg.png"), {109, 84}, {0, -5}},
                                   .screen_skeleton = {digestive_image("scanner_screen_2.png"), {92, 91}, {0, -10}},
                                   .flash_dark = {digestive_image("scanner_dark.png"), {109, 5}, {0, -50}},
                                   .flash_laser = {digestive_image("scanner_lasser.png"), {109, 16}, {0, -50}},
                                   .mri_frame = {digestive_image("scanner_frame.png"), {128, 113}},
                                   .band_scale = 16,
                                   .line_travel = 85,
                                   .on_between_passes = [this] { scan_if_active(); },
                                   .on_finished = [this] { finish(); }};
  return layers_.front.add<ScanMonitor>(context(), options);
}

void TummyScanStep::offer_tool() {
  assistant_hand_.position = {screen_.right + 40, 0.85 * Screen::content.height};
  assistant_hand_.offer(
      tool_group_,
      {.offset = {-8, 40}, .on_move = [this](Point place) { drag_to(place); }, .on_release = [this] { let_go(); }});
}

void TummyScanStep::drag_to(Point place) {
  // The clamped place is what gets tested, not the finger: a finger at x 40 leaves the scanner at
  // 90.
  tool_group_.position = {std::max(place.x, leftmost_x), place.y};
  set_active(scan_zone.contains(tool_group_.position));
}

void TummyScanStep::set_active(bool active) {
  // Without this return every move of the finger would restart the fade and call on the monitor
  // again.
  if (std::exchange(is_active_, active) == active) return;
  cancel_transition("activate_tool");
  animate("activate_tool", tool_light_, {.alpha = active ? 1 : 0, .time = 300ms, .easing = Easing::in_out_sine});
  scan_if_active();
}

void TummyScanStep::scan_if_active() {
  if (is_active_) monitor_.screen_animation();
}

void TummyScanStep::let_go() {
  // Cleared first, so that a pass that ends from now on is not followed by another.
  set_active(false);
  assistant_hand_.call_back(tool_group_, {-120, -100});
  if (monitor_.finished()) hide_tool();
}

// A scanner that is still held is taken away only when it is let go.
void TummyScanStep::finish() {
  win();
  if (!tool_group_.has_focus()) hide_tool();
}

void TummyScanStep::hide_tool() {
  // The scanner is locked at once, or it could be dragged again in the 400 ms before the hand
  // picks it up.
  make_undraggable(tool_group_);
  after(400ms, [this] {
    assistant_hand_.pickup(tool_group_, {.offset = {-12, 28}});
    assistant_hand_.show(false);
  });
}

}  // namespace quillbee::wards
