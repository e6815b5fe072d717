/*
 * Draws a random day or night and shows night as a half-transparent black rectangle. Rain and
 * leaves get their emitters and particle types when the view is built, in a group of their own,
 * but nothing here starts them. `change` stores the new weather in the hub's context and then
 * applies it through `set`, which can also apply a weather that was kept earlier.
 */
#include "hub/weather.h"

#include <fmt/format.h>

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::hub {
namespace {

constexpr int night_percent = 29;
constexpr int leaf_kinds = 4;

ParticleType raindrop() {
  return {.images = {"images/reception/c_mouth_particle_2-1.png"},
          .size = {6, 12},
          .emission_shape = EmissionShape::line,
          .emission_radius = 360,
          .velocity_start = 400,
          .velocity_variation = 100};
}

// `kind` runs from 1 to `leaf_kinds` and selects the image, so a higher `leaf_kinds` needs an
// image for each added number.
ParticleType leaf(int kind) {
  return {.images = {fmt::format("images/reception/background_leaf_{}.png", kind)},
          .size = {16, 16},
          .life_time = 4000ms,
          .emission_shape = EmissionShape::line,
          .emission_radius = 200,
          .velocity_start = 120,
          .velocity_variation = 60,
          .weight = 0.03,
          .rotation_change = 180};
}

}  // namespace

WeatherView::WeatherView(Group& parent, Context& hub, Point centre)
    : Group(parent),
      hub_(hub),
      night_darkness_(add<Rectangle>(Rect::around(centre, hub.core.utils.visible().size()), colors::black)),
      weather_group_(add_group()) {
  night_darkness_.place({.alpha = 0.5, .visible = false});
  init_particles();
}

void WeatherView::set(const Weather& weather) { night_darkness_.visible = weather.night; }

void WeatherView::change() {
  // A draw of 29 still gives night, a draw of 30 gives day.
  hub_.current_weather = Weather{.night = engine().random.between(1, 100) <= night_percent};
  set(*hub_.current_weather);
}

void WeatherView::init_particles() {
  Particles& particles = engine().particles;
  const Rect screen = hub_.core.utils.visible();

  Emitter& rain = particles.create_emitter("QB_E_RAIN", weather_group_);
  rain.place({.position = screen.point_at(anchors::top), .rotation = 180});
  rain.loop = true;
  rain.attach(particles.create_type("QB_P_RAIN", raindrop()), {.rate = 60, .duration = 1000ms});

  Emitter& leaves = particles.create_emitter("QB_E_LEAVES", weather_group_);
  // Leaves start from a line at the left edge of the visible screen, rain from one at its top.
  leaves.place({.position = Point{screen.left, 100}, .rotation = 90});
  leaves.loop = true;
  for (int kind = 1; kind <= leaf_kinds; ++kind) {
    // Each kind needs its own type name to stand beside the others. The four share one emitter,
    // each at rate 1, so that they come equally often.
    leaves.attach(particles.create_type(fmt::format("QB_P_LEAF_{}", kind), leaf(kind)),
                  {.rate = 1, .duration = 1000ms});
  }
}

}  // namespace quillbee::hub
