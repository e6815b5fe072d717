/*
 * Builds a dot from a centre picture and two tinted copies of one glow picture, with names and
 * tints taken from a single table. The near glow pulses from the start, until fade_away stops it
 * and shrinks all three parts.
 */
#include "wards/5_neuron/goal_dot.h"

#include <fmt/format.h>

#include <array>

#include "core/tools/colours.h"
#include "core/ui_effects.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "wards/5_neuron/images.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {
namespace {

struct DotLook {
  std::string_view name;
  Color tint;
};
// In the order of DotColor, which counts from 1; look_of takes off that 1.
constexpr std::array<DotLook, 4> looks{{{"green", core::rgb2lua(118, 255, 3)},
                                        {"red", core::rgb2lua(255, 61, 0)},
                                        {"orange", core::rgb2lua(255, 255, 64)},
                                        {"blue", core::rgb2lua(24, 255, 255)}}};

const DotLook& look_of(DotColor color_id) { return looks.at(static_cast<size_t>(color_id) - 1); }

std::string centre_image(DotColor color_id) {
  return neuron_image(fmt::format("centre_{}.png", look_of(color_id).name));
}

// Three quarters of the visible height: 360 units up or down if 480 are visible.
Point far_above_or_below(Engine& engine) {
  const double way = engine.screen.visible().height() * 0.75;
  return {0, engine.random.between(1, 2) == 1 ? way : -way};
}

}  // namespace

GoalDot::GoalDot(Group& layer, Point at, DotColor color_id)
    : Group(layer),
      glow_(add_glow(color_id, {})),
      glow2_(add_glow(color_id, {.position = far_above_or_below(engine()), .scale = 2})),
      dot_(add_image(centre_image(color_id), {34, 34})) {
  position = at;
  pop_in(dot_, 100ms, Easing::in_sine);
  glow();
}

Image& GoalDot::add_glow(DotColor color_id, const Placement& placement) {
  Image& light = add_image(neuron_image("glow_rgb.png"), {100, 100}, placement);
  light.color = look_of(color_id).tint;
  return light;
}

void GoalDot::glow() {
  core::ui_effects::bounce(glow_,
                           {.frames = {{800ms, 0.7, Easing::in_sine}, {800ms, 1.1, Easing::out_sine}}, .loop = true});
}

// Swaps the centre picture and the near glow's tint; the far glow keeps its first colour.
void GoalDot::passed() {
  dot_.set_file(centre_image(DotColor::blue));
  glow_.color = look_of(DotColor::blue).tint;
}

void GoalDot::hide_centre() { dot_.visible = false; }

void GoalDot::fade_away() {
  // The centre may have been hidden while the neuron sat here.
  dot_.visible = true;
  // The pulse also drives the scale, and would work against the shrinking below.
  core::ui_effects::stop(glow_);
  for (Image* part : {&dot_, &glow_, &glow2_}) {
    animate(*part, {.scale = vanishing_scale, .alpha = 0, .time = 500ms, .easing = Easing::in_sine});
  }
}

}  // namespace quillbee::wards
