/*
 * Draws a breathing machine and brings its screen to life. Pressing the pulsing button shrinks the
 * dark cover, two flat lines grow in its place, and then two traces run from right to left without
 * end. The traces are cut into strips that move together, and a strip that leaves on the left is
 * put back behind the last one.
 */
#include "wards/2_alergycrush/respirator.h"

#include "core/ui_effects.h"
#include "wards/2_alergycrush/images.h"
#include "wards/common/pop_in.h"
#include "wards/common/press.h"

namespace quillbee::wards {
namespace {

constexpr int strip_count = 7;
constexpr double strip_width = 23;
constexpr double trace_speed = 0.8;  // units a frame
// One unit less than the strips' length, so that no gap opens where they join.
constexpr double trace_length = strip_count * strip_width - 1;

}  // namespace

Respirator::Respirator(Group& parent, core::Context& core) : Object(parent, core) {
  add_image(allergy_image("respirator_bg.png"), {108, 73}, {.position = Point{0, -20}});
  add_image(allergy_image("respirator_tube.png"), {70, 39}, {.position = Point{40, 88}});
  black_bg_ = &add_image("images/4_bones/scanner_dark.png", {120, 80}, {.position = Point{0, -24}});
  // Comes after the dark cover and before the front picture, so the traces are drawn over the one
  // and under the other.
  add_traces();
  add_image(allergy_image("respirator_fr.png"), {137, 142});
  pushbutton_ = &add_image(allergy_image("button_glow.png"), {46, 46}, {.position = Point{0, 42}, .alpha = 0});
}

void Respirator::add_traces() {
  Group& screen = add_group();
  const std::string& suffix = context().suffix;
  screen.set_mask(allergy_image("mask_screen" + suffix + ".png"), {}, suffix.empty() ? Point{1, 1} : Point{0.35, 0.5});

  flat_line_ = &screen.add_image(allergy_image("paralax_3.png"), {120, 5}, {.position = Point{0, -33}});
  flat_line1_ = &screen.add_image(allergy_image("paralax_3.png"), {120, 3}, {.position = Point{0, -9}});
  flat_line_->scale.y = flat_line1_->scale.y = vanishing_scale;

  for (int index = 0; index < strip_count; ++index) {
    // Left ends run from -90 to 48 in steps of 23, so the strips touch and cover -90 to 71.
    Group& strip = screen.add_group({.position = Point{-90 + index * strip_width, 0}, .visible = false});
    strip.add_image(allergy_image("paralax_1.png"), {strip_width, 19},
                    {.position = Point{0, -40}, .anchor = anchors::left});
    strip.add_image(allergy_image("paralax_2.png"), {strip_width, 29},
                    {.position = Point{0, -8}, .anchor = anchors::left});
    strips_.push_back(&strip);
  }
}

void Respirator::offer_button(Callback on_press) {
  core::ui_effects::bounce_alpha(
      *pushbutton_, {.frames = {{500ms, 0.7, Easing::in_sine}, {500ms, 0, Easing::in_sine}}, .loop = true});
  on_first_press(*pushbutton_, [this, on_press = std::move(on_press)] {
    core::ui_effects::stop(*pushbutton_);
    // The pulse can be stopped at any brightness, so the glow is set to full by hand.
    pushbutton_->alpha = 1;
    start();
    on_press();
  });
}

// The steps are chained by callbacks: 200 ms for the cover, 100 ms for the lines, then the traces.
void Respirator::start() {
  animate(*black_bg_, {.y_scale = vanishing_scale, .time = 200ms, .easing = Easing::out_sine}, [this] {
    const Tween grow{.y_scale = 1, .time = 100ms, .easing = Easing::out_sine};
    animate(*flat_line_, grow);
    animate(*flat_line1_, grow, [this] { run_measurement(); });
  });
}

// The traces start beyond the right edge of the screen, and run in.
void Respirator::run_measurement() {
  for (Group* strip : strips_) {
    strip->position.x += 150;
    strip->visible = true;
  }
  each_frame([this] {
    for (Group* strip : strips_) {
      strip->position.x -= trace_speed;
      // At -100 a strip ends at -77, beyond the left edge of the 120 wide cover at -60. A strip at
      // -100.2 goes to 59.8, which is 22 units after the last strip and overlaps it by one. A full
      // lap takes 160 / 0.8 = 200 frames.
      if (strip->position.x < -100) strip->position.x += trace_length;
    }
  });
}

}  // namespace quillbee::wards
