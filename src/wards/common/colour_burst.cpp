/*
 * Throws bursts of coloured particles from emitters that are built on demand and then reused.
 * burst() looks its emitter up by name in the engine's particles and, if there is none, has
 * build_emitters() make those of all the colours at once, with one particle type for each piece.
 */
#include "wards/common/colour_burst.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace quillbee::wards {
namespace {

// Building and lookup both go through this name: "red" gives "redEmitter".
std::string emitter_name(std::string_view colour) { return fmt::format("{}Emitter", colour); }

ParticleType particle_type(const BurstPiece& piece, const Rect& visible_area) {
  return {.images = piece.images,
          .size = piece.size,
          .life_time = 5000ms,
          .emission_shape = EmissionShape::disc,
          .emission_radius = 10,
          .velocity_start = 200,
          .velocity_variation = piece.speed_variation,
          .direction_variation = 360,
          .weight = 0.5,
          .rotation_change = 200,
          .rotation_change_variation = 150,
          .fade_in_speed = 1,
          .fade_out_speed = -8,
          .fade_out_delay = 1000ms,
          .scale_start = piece.scale_start,
          .scale_variation = 1,
          .scale_in_speed = 0.5,
          .scale_max = piece.scale_max,
          .drawing_area = visible_area};
}

}  // namespace

void ColourBurstEmitters::burst(std::string_view colour, Point at) {
  const Particles& particles = layer_.engine().particles;
  const std::string name = emitter_name(colour);
  if (!particles.find_emitter(name)) build_emitters();
  Emitter* emitter = particles.find_emitter(name);
  // Still nothing after building means that the colour is not among colours_.
  if (!emitter) throw std::invalid_argument(fmt::format("no burst of the colour \"{}\"", colour));

  // Emitters are found by name across the engine, so this one may sit in another layer; each burst
  // takes it over and moves it.
  layer_.insert(*emitter);
  emitter->position = at;
  emitter->start(/*one_shot=*/true);
}

void ColourBurstEmitters::build_emitters() {
  Engine& engine = layer_.engine();
  for (const std::string& colour : colours_) {
    Emitter& emitter = engine.particles.create_emitter(emitter_name(colour), layer_);
    emitter.rotation = 180;
    for (int number = 1; const BurstPiece& piece : pieces_(colour)) {
      // Numbers start again at 1 for each colour, and the colour in front keeps the names apart:
      // "redParticles1", "redParticles2".
      const std::string type_name = fmt::format("{}Particles{}", colour, number++);
      emitter.attach(engine.particles.create_type(type_name, particle_type(piece, engine.screen.visible())),
                     {.rate = static_cast<double>(piece.count), .duration = 3000ms});
    }
  }
}

}  // namespace quillbee::wards
