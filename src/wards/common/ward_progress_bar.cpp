/*
 * Draws a bar from two fills of the same size, a blue one for normal use and a red one for
 * blinking, between a back and a frame. Changes go through `update`, which keeps the bounds, then
 * `set_value`, which scales the fill.
 */
#include "wards/common/ward_progress_bar.h"

#include <algorithm>

#include "core/ui_effects.h"
#include "engine/image.h"

namespace quillbee::wards {
namespace {

constexpr Size frame_size{150, 16};
constexpr Size fill_size{145, 16};
constexpr double least_value = 0.01;

}  // namespace

WardProgressBar::WardProgressBar(Group& parent, const ProgressBarOptions& options)
    : Group(parent),
      options_(options),
      value_(options.start),
      bar_blue_(add_fill(options.fill)),
      bar_red_(add_fill("images/ambulance_progress-bar_22.png")) {
  position = options.position;
  bar_red_.alpha = 0;
  add_image("images/ambulance_progress-bar_11.png", frame_size).to_back();
  add_image("images/ambulance_progress-bar_31.png", frame_size);
}

Image& WardProgressBar::add_fill(const std::string& file) {
  // Anchored at its left edge, 72.5 left of the centre, the fill grows to the right only. It reads
  // `value_`, which must therefore be declared before both bars.
  Image& fill = add_image(file, fill_size, {.position = Point{-fill_size.width / 2, 0}, .anchor = anchors::left});
  fill.scale.x = value_;
  return fill;
}

double WardProgressBar::update(double change) {
  const double sum = value_ + change;
  // With the default floor, taking 0.2 from 0.1 leaves 0.01, not -0.1. Five shares of 0.2 on the
  // default start make 1.00001, which is cut to 1.
  set_value(sum < least_value ? options_.floor : std::min(sum, 1.0));
  if (change < 0) blink();
  return value_;
}

void WardProgressBar::set_value(double fraction) {
  value_ = fraction;
  if (options_.glide_time == Millis{}) {
    bar_blue_.scale.x = bar_red_.scale.x = value_;
    return;
  }
  // A glide still under way would pull the fill towards the older value.
  cancel_transition("scale_progress");
  animate("scale_progress", bar_blue_, {.x_scale = value_, .time = options_.glide_time, .easing = Easing::in_sine});
}

void WardProgressBar::blink() {
  bar_blue_.alpha = 0;
  core::ui_effects::bounce_alpha(bar_red_, {.frames = {{250ms, 1}, {250ms, 0.5}, {250ms, 1}, {250ms, 0}},
                                            .name = "transition",
                                            .callback = [this] { bar_blue_.alpha = 1; }});
}

}  // namespace quillbee::wards
