/*
 * Checks how a sprite's frames follow the engine's time: playing, pausing, repeating, ending and
 * coping with absent frames. Tests advance the clock by exact amounts and read the frame, counted
 * from 1 both within the sequence and on the sheet.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

class SpriteTest : public EngineTest {
 protected:
  Sprite& add_sprite(std::vector<Sequence> sequences) {
    expect_missing("sheet.png");  // time runs without the picture
    // The widths of 10, 20 and 30 let a test recognise a frame by the sprite's size.
    const SpriteData sheet{.frames = {{0, 0, 10, 10}, {10, 0, 30, 10}, {30, 0, 60, 10}}};
    return stage().add<Sprite>("sheet.png", sheet, std::move(sequences));
  }
};

TEST_F(SpriteTest, ItsTimeIsOnePassWhichRepeatsAndCanBePaused) {
  Sprite& sprite = add_sprite({{.name = "walk", .frames = {3, 1, 2}, .time = 300ms}});
  advance(100ms);
  EXPECT_EQ(sprite.frame(), 1);
  EXPECT_EQ(sprite.size(), Size(30, 10));

  sprite.play();
  advance(100ms);
  EXPECT_EQ(sprite.frame(), 2);
  EXPECT_EQ(sprite.sheet_frame(), 1);

  sprite.pause();
  advance(1s);
  sprite.play();
  // Each frame lasts 300 / 3 = 100 ms. The pause kept the 100 ms already played, so 200 more
  // complete the pass and wrap to frame 1.
  advance(200ms);
  EXPECT_EQ(sprite.frame(), 1);

  sprite.set_frame(3);
  advance(100ms);
  EXPECT_EQ(sprite.frame(), 1);
  EXPECT_TRUE(sprite.playing());
}

TEST_F(SpriteTest, RestsOnItsLastFrameAndPlaysAgainFromTheFirst) {
  Sprite& sprite = add_sprite({{.name = "idle", .frames = {1}}, {"wave", {2, 3}, 200ms, 2}});
  sprite.play("wave");
  // Two passes of 200 ms end at 400 ms; this stops one frame short.
  advance(400ms - frame_time);
  EXPECT_TRUE(sprite.playing());
  advance();
  EXPECT_FALSE(sprite.playing());
  advance(1s);
  EXPECT_EQ(sprite.sheet_frame(), 3);

  sprite.play();
  EXPECT_EQ(sprite.sheet_frame(), 2);
  EXPECT_THROW(sprite.play("dance"), std::invalid_argument);
}

TEST_F(SpriteTest, SurvivesMissingDataAndFramesBeyondTheSheet) {
  expect_missing("nothing.");
  Sprite& without_data = stage().add_sprite("nothing.png");
  Sprite& beyond = add_sprite({{.frames = {0, 9}, .time = 100ms}});
  without_data.play();
  beyond.play();
  advance(50ms);

  EXPECT_EQ(without_data.size(), Size());
  EXPECT_EQ(beyond.size(), Size());
  EXPECT_TRUE(engine().paint().draws.empty());
}

}  // namespace
}  // namespace quillbee::tests
