/*
 * Runs a particle emitter on the test clock and checks how many particles live, where they are
 * drawn and when they are forgotten. The fixture builds a type and an emitter on one layer; each
 * test starts the emitter, advances time and then counts or paints.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

class Sparks : public EngineTest {
 protected:
  // The type comes by value so that a test names just the settings it cares about; picture and
  // size are overwritten here.
  Emitter& emitter(ParticleType type, const Emission& emission) {
    type.images = {"images/particles/ui_particle_blink.png"};
    type.size = {20, 20};
    Emitter& made = particles.create_emitter("sparks", layer);
    made.attach(particles.create_type("spark", std::move(type)), emission);
    made.position = Screen::centre;
    return made;
  }

  Particles& particles = engine().particles;
  Group& layer = stage().add_group();
};

TEST_F(Sparks, ComeAtTheirRateAfterTheDelayAndLiveTheirTime) {
  // The emitter sprays from 100 ms to 400 ms: 80 a second for 0.3 s makes 24. The last is born by
  // 400 ms and so is gone at 1.4 s.
  Emitter& sparks = emitter({.life_time = 1s}, {.rate = 80, .duration = 300ms, .delay = 100ms});
  sparks.start();
  advance(100ms);
  EXPECT_EQ(sparks.particle_count(), 0);
  advance(300ms);
  EXPECT_EQ(sparks.particle_count(), 24);
  EXPECT_FALSE(sparks.active());
  advance(1s);
  EXPECT_EQ(sparks.particle_count(), 0);
}

TEST_F(Sparks, AOneShotIsOneSprayThatFadesOut) {
  // As a one-shot the emitter gives its rate of 10 at once, not 10 a second for 3 s. From 1 s on
  // they fade at 8 a second, which takes 125 ms, so they are gone by 1150 ms, long before their
  // life of 5 s ends.
  Emitter& sparks =
      emitter({.life_time = 5s, .fade_out_speed = -8, .fade_out_delay = 1s}, {.rate = 10, .duration = 3s});
  sparks.start(true);
  advance(1s);
  EXPECT_EQ(sparks.particle_count(), 10);
  advance(150ms);
  EXPECT_EQ(sparks.particle_count(), 0);
}

TEST_F(Sparks, FlyAlongTheEmittersRotationAndStayBehindWhenItMoves) {
  Emitter& sparks = emitter({.velocity_start = 100}, {.rate = 1});
  sparks.rotation = 90;
  sparks.start(true);
  // Moved after the spray, the emitter must not drag its particles along.
  sparks.position = {0, 0};
  advance(1s);
  const DrawList picture = engine().paint();
  ASSERT_FALSE(picture.vertices.empty());
  for (const Vertex& corner : picture.vertices) {
    // One second at 100 carries the particle from x = 160 to 260. Its corners lie 10 from there,
    // half the picture's size, and 1 is left for slack.
    EXPECT_NEAR(corner.x, 260, 11);
    EXPECT_NEAR(corner.y, 240, 11);
  }
}

TEST_F(Sparks, AreForgottenWithTheirLayerAndByACleanUp) {
  // Clean-up empties the layer and drops the type, after which the same names can be set up again
  // for the second half.
  emitter({}, {.rate = 10, .duration = 1s}).start();
  particles.clean_up();
  EXPECT_TRUE(layer.children().empty());
  EXPECT_EQ(particles.find_type("spark"), nullptr);

  emitter({}, {.rate = 10, .duration = 1s}).start();
  layer.destroy();
  advance(100ms);
  EXPECT_EQ(particles.find_emitter("sparks"), nullptr);
}

}  // namespace
}  // namespace quillbee::tests
