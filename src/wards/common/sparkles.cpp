/*
 * Describes a glint from a style and fires it through an emitter that is looked up by name in the
 * layer. Callers who share an emitter name share the emitter, so a new burst takes over the one
 * before it.
 */
#include "wards/common/sparkles.h"

#include "wards/common/named_emitter.h"

namespace quillbee::wards {
namespace {

ParticleType glint(const SparkleStyle& style) {
  return {.images = {"images/particles/ui_particle_blink.png"},
          .size = {20, 20},
          .blend = Blend::add,
          .life_time = 2500ms,
          .emission_shape = EmissionShape::point,
          .emission_radius = 200,
          .velocity_start = style.speed,
          .velocity_variation = style.speed_variation,
          .direction_variation = 360,
          .rotation_start = 180,
          .fade_out_speed = style.fade_out_speed,
          .fade_out_delay = style.fade_out_delay,
          .scale_start = 0.6,
          .scale_variation = 0.3,
          .scale_in_speed = 0.05,
          .scale_max = 3,
          .kill_outside_screen = style.kill_outside_screen};
}

}  // namespace

void sparkle(Group& layer, Point at, const SparkleStyle& style) {
  // The style holds only views of its names, so they are copied into strings of their own here.
  Emitter& emitter = named_emitter(layer, {.name = std::string(style.emitter),
                                           .type_name = std::string(style.type),
                                           .type = glint(style),
                                           .emission = style.emission});
  // The emitter may still stand where an earlier burst left it, so it is moved before it starts.
  emitter.position = at;
  emitter.start();
}

}  // namespace quillbee::wards
