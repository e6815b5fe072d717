/*
 * Runs a scan that needs one press and no more from the player. The press lights the button,
 * starts the monitor's single pass and ties the scanner's head to its line, while shake_shine()
 * makes the lights flicker round after round on a named timer. The monitor's end calls
 * finish_scan(), which breaks that chain, puts the lights out and wins the step.
 */
#include "wards/4_bones/bone_scanner_step.h"

#include "core/ui_effects.h"
#include "wards/4_bones/images.h"
#include "wards/common/animation.h"
#include "wards/common/press.h"

namespace quillbee::wards {
namespace {

// Negative like the monitor's line_travel of -120, and half as long again.
constexpr double head_travel = -180;

}  // namespace

// The monitor is made first, and add_button() later places the button from its position.
// add_monitor() itself runs before tool_group_ is bound, and may reach it only in later callbacks.
BoneScannerStep::BoneScannerStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::bones, .number = 1}),
      monitor_(add_monitor()),
      tool_group_(layers_.front.add_group()) {
  add_backdrop("images/bg1.png");
  const Point bed{Screen::centre.x, context().utils.calcY(Screen::centre.y - 30)};
  layers_.back.add_image(bones_image("scanner_bed.png"), {184, 301}, {.position = bed});
  add_patient({.position = bed + Point{0, 130}, .scale = 0.55}).mouth_expression(hub::Expression::sad);
  add_scanner_head(bed + Point{-28, 90});
  add_button();
  add_hud();
}

ScanMonitor& BoneScannerStep::add_monitor() {
  const ScanMonitorOptions options{.position = {screen_.left + 60, screen_.bottom - 130 - safe_offset()},
                                   .screen_bg = {bones_image("scanner_bg.png"), {84, 109}},
                                   .screen_skeleton = {bones_image("scanner_on.png"), {44, 105}, {-12, 0}},
                                   .flash_dark = {bones_image("scanner_dark.png"), {88, 8}, {0, 58}},
                                   .flash_laser = {bones_image("scanner_laser.png"), {88, 16}, {0, 57}},
                                   .mri_frame = {bones_image("scanner_screen_frame.png"), {111, 136}},
                                   .band_scale = 15.2,
                                   .line_travel = -120,
                                   .passes = 1,
                                   .sweep_time = 7000ms,
                                   .fade_time = 6000ms,
                                   .on_finished = [this] { finish_scan(); }};
  return layers_.tools.add<ScanMonitor>(context(), options);
}

void BoneScannerStep::add_scanner_head(Point at) {
  const auto add_light = [this](std::string_view name, Size light_size, Point place) {
    return &tool_group_.add_image(bones_image(name), light_size, {.position = place, .alpha = 0});
  };
  constexpr Size lamp_size{17, 22};
  tool_group_.position = at;
  tool_light_ = add_light("scanner_glow.png", {225, 143}, {20, -25});
  tool_group_.add_image(bones_image("scanner.png"), {204, 192});
  lamps_ = {add_light("lamp_glow_red.png", lamp_size, {71, -57}),
            add_light("lamp_glow_yellow.png", lamp_size, {84, -54}),
            add_light("lamp_glow_blue.png", lamp_size, {58, -60})};
}

void BoneScannerStep::add_button() {
  const Point button = monitor_.position + Point{80, 80};
  layers_.middle.add_image(bones_image("scanner_button.png"), {242, 112}, {.position = button});
  button_glow_ = &layers_.middle.add_image(bones_image("scanner_button_green.png"), {62, 62},
                                           {.position = button + Point{82, 12}, .alpha = 0});
  // The glow takes the press, although it is still at alpha 0. start_scan() adds a sprite each
  // time it runs, so it hangs on the first press alone.
  on_first_press(*button_glow_, [this] { start_scan(); });
}

void BoneScannerStep::start_scan() {
  log_("touch");
  button_glow_->alpha = 1;
  play_sound("bone_scanner");
  sounds_.buttonSound();
  shake_shine();
  monitor_.screen_animation();
  monitor_.follow_line(tool_group_, head_travel);
  add_animation(monitor_, bones_image("sprites/scanner/bone_scanner.png"), {.sequences = "scan.json"},
                {.position = Point{25, 40}})
      .play();
}

void BoneScannerStep::shake_shine() {
  // One time is drawn for all the lights, so they flicker in step. A draw of 300 means 300 ms to
  // the low value and 300 ms to the high one, and the next round starts after 600 ms with a new
  // draw.
  const Millis time{engine().random.between(250, 500)};
  const auto flicker = [time](Image& light, double low, double high) {
    core::ui_effects::bounce_alpha(light, {.frames = {{time, low}, {time, high}}});
  };
  flicker(*tool_light_, engine().random.between(40, 55) / 100.0, 0.7);
  for (Image* lamp : lamps_) flicker(*lamp, 0, 1);
  after("shine_shake", 2 * time, [this] { shake_shine(); });
}

void BoneScannerStep::finish_scan() {
  // The timer goes first, or the next round would light everything again; each effect is stopped
  // before its alpha is set, or it would overwrite the 0.
  cancel_timer("shine_shake");
  for (Image* light : {tool_light_, lamps_[0], lamps_[1], lamps_[2], button_glow_}) {
    core::ui_effects::stop(*light);
    light->alpha = 0;
  }
  win();
}

}  // namespace quillbee::wards
