#include "wards/4_bones/coffee_explosion.h"

#include "engine/engine.h"
#include "engine/sprite.h"
#include "wards/4_bones/images.h"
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

}  // namespace

CoffeeExplosion::CoffeeExplosion(Group& parent, ScreenFlash& white)
    : Group(parent),
      white_(white),
      explosion_(add_coffee()),
      splash_(add_white_splash(*this, {}, bones_image("white_splash.png"))) {
  visible = false;
}

Sprite& CoffeeExplosion::add_coffee() {
  const std::string image = bones_image("sprites/coffe/2/2_coffee.png");
  const Sequence burst{.name = "1", .frames = {5, 8, 11, 2, 4, 7, 9, 1, 3, 6, 10}, .time = 325ms, .loop_count = 1};
  return add<Sprite>(image, engine().sprite_data.beside(image), std::vector{burst});
}

Emitter& CoffeeExplosion::sparks() {
  Particles& particles = engine().particles;
  if (Emitter* existing = particles.find_emitter("ExplosionEmmiter")) return *existing;

  Emitter& emitter = particles.create_emitter("ExplosionEmmiter", *this);
  emitter.attach(particles.create_type("ExplosionParticles", spark()), {.rate = 100, .duration = 100ms, .delay = 1ms});
  return emitter;
}

void CoffeeExplosion::explode(Point at) {
  place({.position = at, .scale = 1, .alpha = 0.75, .visible = true});
  splash_.place({.scale = 1, .alpha = 1});
  for (Sprite* sprite : {&explosion_, &splash_}) sprite->play(sprite->sequence().name);
  sparks().start();
  white_.reset(3, 100ms);
  animate(*this, {.scale = 1.5, .alpha = 1, .time = 100ms});
  animate(splash_, {.scale = 1.2, .alpha = 0, .time = 100ms, .delay = 350ms}, [this] { visible = false; });
}

}  // namespace quillbee::wards
