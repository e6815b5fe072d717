// A character's tears and drool.
#include <fmt/format.h>

#include <array>

#include "engine/engine.h"
#include "hub/characters/character.h"
#include "hub/characters/character_mouth.h"
#include "hub/characters/head.h"

namespace quillbee::hub {
namespace {

// Emitters are looked up by these names each time and no pointers to them are kept. The side sets
// the sign of both the offset from the eyes and the tilt.
struct TearEmitter {
  const char* name;
  int side;  // -1 is the viewer's left
};

constexpr std::array tear_emitters{TearEmitter{"QB_E_TEAR_LEFT", -1}, TearEmitter{"QB_E_TEAR_RIGHT", 1}};
constexpr const char* tear_type = "QB_P_TEAR";
constexpr const char* drool_emitter = "QB_E_DROOL";
constexpr const char* drool_type = "QB_P_DROOL";

// What tears and drool have in common; each of them then sets its own lifetime, spread and fading
// on a copy.
ParticleType water_drop() {
  return {.images = {mouth_file("c_mouth_waterdrop.png")},
          .size = {18, 32},
          .weight = 0.75,
          .fade_in_speed = 1,
          .fade_out_speed = -1,
          .scale_start = 0.1,
          .scale_variation = 0.25,
          .scale_in_speed = 2,
          .kill_outside_screen = true};
}

ParticleType tear() {
  ParticleType type = water_drop();
  type.size.height *= -1;  // the round end flies ahead
  type.auto_orientation = true;
  type.life_time = 1000ms;
  type.emission_radius = 5;
  type.velocity_start = 150;
  type.velocity_variation = 100;
  type.direction_variation = 5;
  type.fade_out_delay = 300ms;
  return type;
}

ParticleType drool() {
  ParticleType type = water_drop();
  type.life_time = 2000ms;
  type.emission_shape = EmissionShape::line;
  type.emission_radius = 2;
  type.velocity_variation = 25;
  type.direction_variation = 10;
  type.alpha_start = 0.5;
  type.alpha_variation = 0.8;
  type.fade_out_delay = 1000ms;
  return type;
}

}  // namespace

// Every call first stops the running tears and the sound, so a restart does not pile up on the
// last one. Clearing additionally removes the drops already in the air.
void Character::cry(bool start, bool clear) {
  Particles& particles = engine().particles;
  for (const auto& [name, side] : tear_emitters) {
    Emitter* emitter = particles.find_emitter(name);
    // Before the first cry there are no emitters to stop.
    if (!emitter) continue;
    emitter->stop();
    if (clear) emitter->clear();
  }
  cancel_sound();
  if (!start) return;

  log_("move emitters");
  // This creates the emitters, so the lookups below can be dereferenced without a check.
  init_particles();
  for (const auto& [name, side] : tear_emitters) {
    Emitter& emitter = *particles.find_emitter(name);
    // Emitters are created under the character; inside the head they follow its movements, and the
    // eye offsets below count from its centre.
    head_1_group_->insert(emitter);
    // The tears start at the outer ends of the eyes, a little below their middle: eyes 80 wide and
    // 40 high give 40 to either side and 10 down.
    emitter.position = offset_of(data.eyes_1) + Point{side * data.eyes_1.width / 2.0, data.eyes_1.height / 4};
    emitter.start();
  }
  play_sound(fmt::format("cry_{}", data.sex));
}

void Character::init_particles() {
  log_("init_particles ");
  Particles& particles = engine().particles;
  const auto tears = particles.create_type(tear_type, tear());
  for (const auto& [name, side] : tear_emitters) {
    Emitter& emitter = particles.create_emitter(name, *this);
    emitter.rotation = side * 60;
    emitter.loop = true;
    emitter.attach(tears, {.rate = 5, .duration = 1000ms});
  }

  const auto drops = particles.create_type(drool_type, drool());
  // A character without an open mouth has the drool type but no drool emitter.
  if (!mouth_2_) return;
  const Point mouth_corner = mouth_2_->position + Point{CharacterMouth::mouth_size.width / 2, 0};
  Emitter& emitter = particles.create_emitter(drool_emitter, front_);
  // The corner is 82 to the right of the mouth's centre, in the second head's coordinates. The
  // emitter hangs in the front layer instead, so the point is converted to the coordinates of the
  // head's parent before the final shift.
  emitter.position = head_2_group_->to_parent().apply(mouth_corner) + Point{-18, 17};
  emitter.loop = true;
  emitter.attach(drops, {.rate = 3, .duration = 9999ms});
}

void Character::destroy_particles() {
  Particles& particles = engine().particles;
  // Emitters go before the types they are attached to. The drool emitter is named even for a
  // character that never had one.
  for (const auto& [name, side] : tear_emitters) particles.delete_emitter(name);
  particles.delete_emitter(drool_emitter);
  particles.delete_type(tear_type);
  particles.delete_type(drool_type);
}

}  // namespace quillbee::hub
