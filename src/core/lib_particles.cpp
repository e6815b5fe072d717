/*
 * Builds and drives three star effects, each a named pair of emitter and particle type kept by the
 * engine's `particles`. Each function describes its look, lets `prepare` find or build the pair
 * and apply the shared options, then adds what is special to it and starts the emitter if asked.
 * Since the pair outlives the call, the look and emission passed in count only when it is built,
 * and what one call changes is still there in the next.
 */
#include "core/lib_particles.h"

#include "engine/engine.h"

namespace quillbee::core::lib_particles {
namespace {

struct Recipe {
  std::string name;  // of the emitter after "E_", and of its type after "P_"
  ParticleType type;
  Emission emission;
  bool loop = true;
};

// An effect that exists, or with `destroy` none.
struct Built {
  Emitter* emitter = nullptr;
  ParticleType* type = nullptr;
};

// Adds what all stars have in common.
ParticleType star_type(const Engine& engine, ParticleType type) {
  type.images = {"images/medals/medals_particles_1.png", "images/medals/medals_particles_2.png"};
  type.size = {31, 31};
  type.blend = Blend::add;
  type.rotation_variation = 360;
  type.scale_variation = 0.2;
  type.scale_in_speed = 0.1;
  type.kill_outside_screen = true;
  type.drawing_area = engine.screen.visible().grown(20);
  return type;
}

// Does what all effects do with their options, up to the start.
Built prepare(Engine& engine, const Recipe& recipe, const Options& options) {
  Particles& particles = engine.particles;
  const std::string emitter_name = "E_" + recipe.name;
  const std::string type_name = "P_" + recipe.name;
  if (options.destroy) {
    particles.delete_emitter(emitter_name);
    // Returns before the lookup, so that deleting an effect that was never built does not build it
    // first.
    particles.delete_type(type_name);
    return {};
  }

  Emitter* emitter = particles.find_emitter(emitter_name);
  auto type = particles.find_type(type_name);
  // The pair is built together, as `attach` ties the type to the emitter. If only one half is
  // found, both are made again.
  if (!emitter || !type) {
    type = particles.create_type(type_name, star_type(engine, recipe.type));
    emitter = &particles.create_emitter(emitter_name, engine.stage);
    emitter->loop = recipe.loop;
    emitter->attach(type, recipe.emission);
  }
  // Comes before the callers test `active`, so `stop` and `play` in one call are handled in that
  // order.
  if (options.stop) emitter->stop();
  // A coordinate that is not given keeps its present value, so a call can move the effect along
  // one axis.
  emitter->position = {options.x.value_or(emitter->position.x), options.y.value_or(emitter->position.y)};
  if (options.group) options.group->insert(*emitter);
  // The plain pointer does not keep the type alive; that is left to its other owners.
  return {emitter, type.get()};
}

// Calling an effect with `play` again while it runs leaves the run alone, and `one_shot` then has
// no effect.
bool should_start(const Emitter& emitter, const Options& options) { return options.play && !emitter.active(); }

}  // namespace

Emitter* stars(Engine& engine, const Options& options) {
  const ParticleType look{.life_time = 3000ms,
                          .emission_shape = EmissionShape::ring,
                          .emission_radius = 15,
                          .velocity_start = 10,
                          .velocity_variation = 10,
                          .direction_variation = 360,
                          .weight = 0.01,
                          .rotation_change = 90,
                          .alpha_start = 0.75,
                          .fade_out_speed = -0.4,
                          .fade_out_delay = 200ms,
                          .scale_start = 0.2,
                          .scale_max = 1};
  const Emission emission{.rate = 30, .duration = 500ms, .delay = 100ms};
  const auto [emitter, type] = prepare(engine, {"STARS", look, emission, options.loop}, options);
  if (!emitter) return nullptr;

  emitter->rotation = options.r.value_or(emitter->rotation);
  // Works on the type that later calls find again, so a change stays until it is overwritten or
  // the effect is destroyed.
  if (options.properties) options.properties(*type);
  options.target ? emitter->follow(*options.target, options.target_offset) : emitter->stop_following();
  if (should_start(*emitter, options)) {
    // Replaces the recipe's rate at each start. While the emitter runs, a new `emission_rate` is
    // ignored.
    emitter->set_emission_rate(*type, options.emission_rate);
    emitter->start(options.one_shot);
  }
  return emitter;
}

Emitter* progress_stars(Engine& engine, const Options& options) {
  const ParticleType look{.life_time = 3000ms,
                          .emission_shape = EmissionShape::disc,
                          .emission_radius = 10,
                          .velocity_start = 10,
                          .velocity_variation = 5,
                          .direction_variation = 90,
                          .rotation_change = 90,
                          .fade_out_speed = -0.6,
                          .fade_out_delay = 300ms,
                          .scale_start = 0.2,
                          .scale_max = 1};
  // The recipe leaves `loop` at true, so `options.loop` is not consulted here.
  const auto [emitter, type] = prepare(engine, {"STARS_PROGRESS", look, {.rate = 50, .duration = 1000ms}}, options);
  if (!emitter) return nullptr;

  if (options.properties) options.properties(*type);
  if (should_start(*emitter, options)) emitter->start(options.one_shot);
  // Unlike in `stars`, a call without a target does not end the following.
  if (options.target) emitter->follow(*options.target, options.target_offset);
  return emitter;
}

Emitter* winning_stars(Engine& engine, const Options& options) {
  const ParticleType look{.life_time = 10s,
                          .emission_shape = EmissionShape::disc,
                          .emission_radius = engine.screen.visible().width() / 2,
                          .velocity_variation = 2,
                          .direction_variation = 360,
                          .rotation_change = 10,
                          .alpha_start = 0.2,
                          .fade_in_speed = 0.5,
                          .fade_out_speed = -0.2,
                          .fade_out_delay = 1000ms,
                          .scale_start = 0.1,
                          .scale_max = 2};
  Emitter* emitter = prepare(engine, {"STARS_WINNING", look, {.rate = 15, .duration = 1000ms}}, options).emitter;
  if (emitter && should_start(*emitter, options)) emitter->start(options.one_shot);
  return emitter;
}

}  // namespace quillbee::core::lib_particles
