#include "wards/5_neuron/neuron.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/shape.h"
#include "wards/5_neuron/images.h"
#include "wards/common/animation.h"
#include "wards/common/frame_timing.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {
namespace {

constexpr double half_length = 58;
constexpr Point s1{0, -half_length};
constexpr Point s2{0, half_length};
// Where the body and the hand begin; they change places at every new pivot.
constexpr Point lower_end = s2 + Point{0, 6};
constexpr Point upper_end = s1 + Point{4, -10};
constexpr double end_mark_radius = 10;
constexpr double body_anchor = 0.78;  // of the figure's height
constexpr double free_end_distance = 60;
constexpr double reach = 50;

constexpr double degrees_per_frame = 2;
constexpr double drift_step = 2.5 / fps_step_factor;
constexpr double drift_lead = 20 * fps_step_factor;  // degrees ahead of the axis

double within_one_turn(double degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

Neuron::Neuron(Group& layer, Point at, const core::DebugLog& log)
    : Group(layer),
      log_(log),
      back_(add_group()),
      tail_(add_part("tail", {.position = Point{2, -3}, .rotation = 270})),
      body_(add_part("body", {.position = lower_end, .rotation = -90})),
      hand_(add_part("hand", {.position = upper_end, .rotation = 90})),
      lightning_(back_, add_group()) {
  tail_.scale = {0.8, 0.9};
  // The anchor is a fraction of the figure's bounds, which these keep from collapsing while the ends are swapped.
  back_.add<Disc>(half_length).visible = false;
  for (const Point end : {s1, s2}) back_.add<Disc>(end_mark_radius).place({.position = end, .visible = false});
  anchor_children = true;
  place({.position = at, .anchor = Point{0.5, body_anchor}});
}

Sprite& Neuron::add_part(std::string_view part, const Placement& placement) {
  const std::string sheet = neuron_image(fmt::format("neuron/{0}/neuron_{0}.png", part));
  Sprite& sprite = add_animation(back_, sheet, {.sequences = "moving.json"}, placement);
  sprite.play();
  return sprite;
}

void Neuron::spin(double frames) { rotation = within_one_turn(rotation + side() * degrees_per_frame * frames); }

Point Neuron::drift() const { return rotate_about({0, side() * drift_step}, {}, rotation + side() * drift_lead); }

bool Neuron::reaches(Point target) const {
  return Circle{target, reach}.contains(local_to_content({0, -side() * free_end_distance}));
}

void Neuron::change_anchor(Point pivot_point) {
  log_("end_x {}", s2.x);
  log_("end_y {}", s2.y);
  lightning_.lightning(s1, s2);
  position = pivot_point;
  anchor.y = 1 - anchor.y;
  switch_arms();
}

// The ends follow from the pivot and not from where the parts are: the last switch may still be under way.
void Neuron::switch_arms() {
  move_to_other_end(hand_, side() > 0 ? upper_end : lower_end);
  move_to_other_end(body_, side() > 0 ? lower_end : upper_end);
  tail_.scale = -tail_.scale;
  tail_.position.y = std::abs(tail_.position.y) - 5;
}

void Neuron::move_to_other_end(Sprite& part, Point place) {
  animate(part, {.scale = vanishing_scale, .time = 100ms, .easing = Easing::in_sine}, [this, &part, place] {
    part.place({.position = place, .rotation = within_one_turn(part.rotation + 180)});
    animate(part, {.scale = 1, .time = 100ms, .easing = Easing::out_sine});
  });
}

}  // namespace quillbee::wards
