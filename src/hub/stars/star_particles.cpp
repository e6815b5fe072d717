/*
 * Builds the two sparkle effects of the star display from one base look. Each builder makes an
 * emitter in the given group, attaches a particle type to it and hands it back unstarted, so the
 * caller places it and starts it. The trail loops until it is stopped, while the burst runs out by
 * itself.
 */
#include "hub/stars/star_particles.h"

#include "engine/engine.h"

namespace quillbee::hub {
namespace {

// The builders and `delete_star_particles` find the same emitters and types through these names.
constexpr const char* trail_emitter = "LC_E_Stars";
constexpr const char* trail_type = "LC_P_Star";
constexpr const char* burst_emitter = "LC_E_Stars_take";
constexpr const char* burst_type = "LC_P_Star_take";

ParticleType trail_sparkle() {
  return {.images = {"images/interface/xray_particle_1.png", "images/interface/xray_particle_2.png"},
          .size = {25, 25},
          .life_time = 1000ms,
          .velocity_start = 100,
          .velocity_variation = 25,
          .direction_variation = 180,
          .weight = 0.5,
          .rotation_variation = 360,
          .rotation_change = 360,
          .use_emitter_rotation = true,
          .fade_in_speed = 1,
          .fade_out_speed = -1,
          .fade_out_delay = 1000ms,
          .scale_start = 0.5,
          .scale_variation = 0.25,
          .scale_in_speed = 0.25,
          .kill_outside_screen = true};
}

ParticleType burst_sparkle() {
  ParticleType type = trail_sparkle();
  // The fade-out delay stays at the trail's 1000 ms, so the longer life leaves 500 ms after it.
  type.life_time = 1500ms;
  type.emission_shape = EmissionShape::ring;
  type.emission_radius = 30;
  type.velocity_start = 200;
  // Sparkles of the burst live on beyond the screen's edge, where those of the trail are removed.
  type.kill_outside_screen = false;
  return type;
}

}  // namespace

Emitter& create_star_trail(Group& parent) {
  Particles& particles = parent.engine().particles;
  Emitter& emitter = particles.create_emitter(trail_emitter, parent);
  emitter.loop = true;
  // With `loop` set, the 1000 ms are the length of one round, not of the whole trail.
  emitter.attach(particles.create_type(trail_type, trail_sparkle()), {.rate = 50, .duration = 1000ms});
  return emitter;
}

Emitter& create_star_burst(Group& parent) {
  Particles& particles = parent.engine().particles;
  Emitter& emitter = particles.create_emitter(burst_emitter, parent);
  emitter.rotation = 90;
  emitter.attach(particles.create_type(burst_type, burst_sparkle()), {.rate = 50, .duration = 400ms});
  return emitter;
}

void delete_star_particles(Particles& particles) {
  // Emitters go first, as they have the types attached.
  for (const char* name : {trail_emitter, burst_emitter}) particles.delete_emitter(name);
  for (const char* name : {trail_type, burst_type}) particles.delete_type(name);
}

}  // namespace quillbee::hub
