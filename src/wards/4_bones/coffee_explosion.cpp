/*
 * Shows a burst that is built once and replayed for each bomb: an animated explosion, a white
 * splash, sparks and a flash of the screen start together. explode() first undoes what the last
 * run left behind, and the group hides itself when the splash has faded.
 */
#include "wards/4_bones/coffee_explosion.h"

#include "wards/4_bones/images.h"
#include "wards/common/animation.h"
#include "wards/common/named_emitter.h"
#include "wards/common/white_splash.h"

namespace quillbee::wards {
namespace {

ParticleType spark() {
  return {.images = {bones_image("particle_explosion.png")},
          .size = {10, 10},
          .blend = Blend::add,
          .life_time = 2000ms,
          .emission_shape = EmissionShape::line,
          .emission_radius = 5,
          .velocity_start = -50,
          .velocity_variation = -25,
          .direction_variation = 360,
          .auto_orientation = true,
          .alpha_start = 0.5,
          .fade_in_speed = 5,
          .fade_out_speed = -7,
          .fade_out_delay = 250ms,
          .scale_start = 0.5,
          .scale_variation = 0.2,
          .scale_in_speed = 0.25,
          .scale_max = 1};
}

EmitterRecipe sparks() {
  return {.name = "ExplosionEmmiter",
          .type_name = "ExplosionParticles",
          .type = spark(),
          .emission = {.rate = 100, .duration = 100ms, .delay = 1ms},
          .direction = 0};
}

}  // namespace

CoffeeExplosion::CoffeeExplosion(Group& parent, ScreenFlash& white)
    : Group(parent),
      white_(white),
      explosion_(add_animation(*this, bones_image("sprites/coffe/2/2_coffee.png"),
                               {.sequences = "explosion.json", .time = 325ms})),
      splash_(add_white_splash(*this, {}, bones_image("white_splash.png"))) {
  visible = false;
}

void CoffeeExplosion::explode(Point at) {
  // The last run ended hidden at scale 1.5, with the splash at scale 1.2 and alpha 0, so
  // everything is set back before the animations start.
  place({.position = at, .scale = 1, .alpha = 0.75, .visible = true});
  splash_.place({.scale = 1, .alpha = 1});
  for (Sprite* sprite : {&explosion_, &splash_}) sprite->play(sprite->sequence().name);
  named_emitter(*this, sparks()).start();
  white_.reset(3, 100ms);
  animate(*this, {.scale = 1.5, .alpha = 1, .time = 100ms});
  // The splash ends last, after 350 + 100 = 450 ms, later than the 325 ms given to the explosion.
  animate(splash_, {.scale = 1.2, .alpha = 0, .time = 100ms, .delay = 350ms}, [this] { visible = false; });
}

}  // namespace quillbee::wards
