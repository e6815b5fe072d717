/*
 * Runs the scan from the electrodes to the win. Each hand offers one electrode, whose drag is held
 * to its own side and ends when the tip enters a circle round the head. On release it is either
 * fixed to the head or called back to the hand. The monitor's button then becomes pressable, and a
 * press starts the monitor, whose callbacks light the spots, set off the screen animation again
 * between passes and win the step at the end.
 */
#include "wards/5_neuron/brain_scan_step.h"

#include <algorithm>

#include "core/ui_effects.h"
#include "wards/5_neuron/images.h"
#include "wards/common/drag.h"
#include "wards/common/press.h"

namespace quillbee::wards {
namespace {

// These two are the right electrode's.
constexpr Point held_offset{-40, -110};  // from its hand
// From the centre of its picture to the point that has to touch the head.
constexpr Point tip_offset{-80, -25};
// Each electrode stays on its own side, where its cord runs off the screen.
constexpr double right_least_x = 247;
constexpr double left_most_x = 72;

// Where the centre of an electrode comes to rest on a head.
struct ProbeSpot {
  double x;
  double above_head;  // its centre
};
struct ProbeSpots {
  ProbeSpot right;
  ProbeSpot left;
};
// One row is used for a patient, right electrode first. In the first row the right one rests at x
// 275, 10 above the head's position, and the left one at x 33, level with it.
constexpr std::array<ProbeSpots, 8> probe_spots{{{{275, 10}, {33, 0}},
                                                 {{280, 5}, {38, 0}},
                                                 {{279, 35}, {45, 30}},
                                                 {{275, 20}, {42, 15}},
                                                 {{265, 15}, {42, 10}},
                                                 {{277, 20}, {44, 15}},
                                                 {{266, 5}, {42, 0}},
                                                 {{291, 5}, {38, 0}}}};

// In the monitor.
constexpr std::array<Point, 6> activity_spots{{{-40, -53}, {-67, 9}, {-26, 36}, {23, -37}, {-5, -13}, {22, 51}}};
constexpr Point button_place{101.5, 57.5};

}  // namespace

// The members are set in the order of their declaration, which matters here: the check point is
// measured from the patient, and both button pictures are added to the monitor.
BrainScanStep::BrainScanStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::neuron, .number = 1}),
      patient_(seat_patient()),
      check_point_(drop_circle(patient_.head_1(), {}, 70)),
      monitor_(add_monitor()),
      button_bounce_(monitor_.add_image(neuron_image("button_bounce.png"), {27, 27}, {.position = button_place})),
      button_pressed_(monitor_.add_image(neuron_image("button_pressed.png"), {35, 35},
                                         {.position = button_place, .visible = false})) {
  add_probe(Side::right);
  add_probe(Side::left);
  add_hud();
}

hub::Character& BrainScanStep::seat_patient() {
  const Point chair{Screen::centre.x, screen_.bottom - 160};
  add_backdrop("images/bg.png");
  layers_.back.add_image("images/dentist_chair.png", {277, 364},
                         {.position = chair, .anchor = anchors::bottom, .scale = 0.7});
  add_table(layers_.back, 360);
  // A tall patient is seated 30 units lower, since y grows downwards.
  hub::Character& patient = add_patient({.position = chair + Point{0, tall_patient() ? 90 : 60}, .scale = 0.65});
  patient.mouth_expression(hub::Expression::normal);
  return patient;
}

ScanMonitor& BrainScanStep::add_monitor() {
  // The callbacks look up monitor_ when they run and not now: it is bound only once this method
  // has returned, so nothing may call them before then.
  const ScanMonitorOptions options{.position = {Screen::centre.x, screen_.bottom - 150},
                                   .screen_bg = {"images/3_digestive/scanner_screen_bg.png", {220, 155}, {-15, 0}},
                                   .screen_skeleton = {neuron_image("scanner_bg_on.png"), {141, 145}, {-15, 0}},
                                   .flash_dark = {neuron_image("scanner_dark.png"), {220, 5}, {-10, -80}},
                                   .flash_laser = {neuron_image("scanner_line.png"), {191, 16}, {-16, -80}},
                                   .mri_frame = {neuron_image("scanner_frame.png"), {253, 175}},
                                   .band_scale = 32,
                                   .line_travel = 160,
                                   .on_pass_start = [this](int pass) { light_spots(pass); },
                                   .on_between_passes = [this] { monitor_.screen_animation(); },
                                   .on_finished = [this] { win(); }};
  auto& monitor = layers_.front.add<ScanMonitor>(context(), options);
  // The spots start out transparent, and light_spots later finds them as the children of the
  // overlay. Any other child added there would be lit and blinked as well.
  for (const Point spot : activity_spots) {
    monitor.overlay().add_image(neuron_image("green_glow.png"), {18, 18}, {.position = spot, .alpha = 0});
  }
  return monitor;
}

// The callbacks take the probe by value. It holds references to the hand and the image, so it
// stays usable after this local one is gone.
void BrainScanStep::add_probe(Side side) {
  const Probe probe{.side = side,
                    .hand = layers_.front.add<ToolHand>(context()),
                    .image = layers_.front.add_image(neuron_image("lectrode.png"), {197, 81})};
  // The hand's position is 40 units beyond the edge of the screen on its own side.
  probe.hand.position = {side == Side::right ? screen_.right + 40 : screen_.left - 40, 0.7 * Screen::content.height};
  // For the left side this gives {-1, 1}, which flips the hand.
  probe.hand.scale = probe.mirrored({1, 1});
  probe.hand.offer(probe.image, {.offset = held_offset - ToolHand::grip,
                                 .on_move = [this, probe](Point place) { drag_to(probe, place); },
                                 .on_release = [this, probe] { let_go(probe); }});
}

// The electrode snaps on as soon as its tip nears the head, with the finger still down.
void BrainScanStep::drag_to(const Probe& probe, Point place) {
  // A finger at x 200 leaves the right electrode at 247, and one at x 100 leaves the left at 72.
  place.x = probe.side == Side::right ? std::max(place.x, right_least_x) : std::min(place.x, left_most_x);
  probe.image.position = place;
  if (touches_head(probe)) end_drag(probe.image);
}

bool BrainScanStep::touches_head(const Probe& probe) const {
  // The right tip is 80 to the left of its picture's centre and the left tip 80 to the right. At
  // their limits of 247 and 72, the tips are at x 167 and 152.
  return check_point_.contains(probe.image.position + probe.mirrored(tip_offset));
}

void BrainScanStep::let_go(const Probe& probe) {
  if (probe.side == Side::left) {
    log_("{}", probe.image.position.x);
    log_("{}", probe.image.position.y);
  }
  // Tested again here, because the finger may also lift while the tip is outside the circle.
  if (touches_head(probe)) return put_on_head(probe);
  probe.hand.call_back(probe.image, held_offset);
}

void BrainScanStep::put_on_head(const Probe& probe) {
  // Comes first, so that an electrode that is already counted cannot be picked up and counted
  // again.
  make_undraggable(probe.image);
  ++placed_probes_;
  const ProbeSpots spots = for_patient(probe_spots);
  const auto [x, above_head] = probe.side == Side::right ? spots.right : spots.left;
  // The x is a place on the screen, while the height is measured from this patient's head: a
  // larger above_head puts the electrode higher.
  animate(probe.image, {.position = Point{x, patient_.head_1().content_position().y - above_head}}, [this] {
    sounds_.play_sound("brain_electrode_snap");
    log_("placed_probes {}", placed_probes_);
    if (placed_probes_ == 2) after(210ms, [this] { start_scan_hint(); });
  });
}

void BrainScanStep::start_scan_hint() {
  // The last frame stays at scale 1 and is a pause: one second of bouncing, then one second of
  // rest.
  core::ui_effects::bounce(button_bounce_,
                           {.frames = {{400ms, 1.2}, {300ms, 1}, {200ms, 1.1}, {100ms, 1}, {1000ms, 1}}, .loop = true});
  // Pressable only from here on, so the scan cannot be started by the button before the hint.
  make_pressable(button_bounce_, [this] { press_button(); });
}

void BrainScanStep::press_button() {
  core::ui_effects::stop_bounce(button_bounce_);
  button_pressed_.visible = true;
  monitor_.screen_animation();
}

// Pass 2 starts the blinking; any other pass hands each spot to the monitor's follow_picture.
void BrainScanStep::light_spots(int pass) {
  if (pass == 2) return blink_spots();
  for (Node* spot : monitor_.overlay().children()) monitor_.follow_picture(*spot);
}

// A spot's next blink may begin before its last has ended.
void BrainScanStep::blink_spots() {
  // Drawn once for the wait and once for the fade, whose time serves both down and up. The longest
  // blink takes 1000 + 2 * 1000 ms, twice the 1500 ms between rounds.
  const auto draw_time = [this] { return Millis{engine().random.between(500, 1000)}; };
  for (Node* spot : monitor_.overlay().children()) {
    after(draw_time(), [this, spot, draw_time] {
      const Millis time = draw_time();
      animate(*spot, {.alpha = 0.2, .time = time, .easing = Easing::in_sine},
              [this, spot, time] { animate(*spot, {.alpha = 1, .time = time, .easing = Easing::out_sine}); });
    });
  }
  // Each round books the next, so one call keeps the spots blinking; a second call would run
  // another loop beside it.
  after(1500ms, [this] { blink_spots(); });
}

}  // namespace quillbee::wards
