/*
 * Checks where a lightning bolt is drawn and how long it stays, by the visible images and by what
 * is left in the back group.
 */
#include "wards/common/lightning.h"

#include "support/engine_test.h"

namespace quillbee::wards {
namespace {

class LightningTest : public tests::EngineTest {
 protected:
  Group& back = stage().add_group();
  Group& front = stage().add_group();
  // Declared after the two groups because it is built from them.
  Lightning effect{back, front};
};

TEST_F(LightningTest, ReachesFromOnePointToTheOther) {
  // A bolt of no length draws nothing at all.
  effect.lightning({100, 200}, {100, 200});
  EXPECT_TRUE(nodes().empty());

  effect.lightning({100, 200}, {217, 200});
  const Rect bolt = images("lightning_bolt").at(0).bounds;
  EXPECT_NEAR(bolt.left, 100, 0.01);
  EXPECT_NEAR(bolt.right, 217, 0.01);
  EXPECT_NEAR(bolt.height(), 45, 0.01);
}

TEST_F(LightningTest, BoltsShareTheStartGlowWhichGoesWithTheLast) {
  effect.lightning({0, 0}, {0, 100});
  advance(200ms);
  effect.lightning({0, 0}, {100, 0});
  // Two bolts and one shared glow. The first bolt goes at the age of 300 ms, and the glow stays
  // until the second has gone too.
  EXPECT_EQ(back.children().size(), 3);

  advance(100ms);
  EXPECT_EQ(images("lightning_bolt").size(), 1);
  EXPECT_EQ(back.children().size(), 2);
  advance(200ms);
  EXPECT_TRUE(nodes().empty());
}

}  // namespace
}  // namespace quillbee::wards
