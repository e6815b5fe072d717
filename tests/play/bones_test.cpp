/*
 * Tests the bone ward's scan, catching game and meal in a real player. Most checks count sounds,
 * since each throw, catch, explosion and bite is heard; the length of the progress bar gives the
 * pieces held. Each test enters its step with the same seed and an empty event log, so the counts
 * cover that step alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "play/bones_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

class BoneWard : public testing::Test {
 protected:
  void enter(const std::string& step) {
    // The seed is set before the scene starts, so that the same things are thrown in each run.
    player.engine().random.seed(1);
    player.jump_to(step, 1);
    player.events().clear();
  }
  // The bar is 145 wide at 80 pieces, so a width of 72.5 means 40.
  double health() { return player.images("ambulance_progress-bar_21").at(0).bounds.width() / 145 * 80; }
  void finger(TouchPhase phase) { player.touch(phase, Screen::centre); }

  Player player;
};

TEST_F(BoneWard, OnlyTheGreenLightStartsTheScanAndOnlyOnce) {
  enter("game_bones_1");
  // Still on the scanner's picture, but 40 to the left of the light.
  player.tap(scanner_button(player) - Point{40, 0});
  EXPECT_EQ(player.times_heard("bone_scanner"), 0);

  scan_bones(player);
  player.advance(1s);
  // A second tap while the scan is running must not start the sound again.
  scan_bones(player);
  player.advance(7s);
  EXPECT_EQ(player.times_heard("bone_scanner"), 1);
  EXPECT_EQ(player.wait_for("scanner_on").alpha, 1);
  EXPECT_TRUE(player.sees("scanner_button_green"));

  player.advance(1s);
  for (const char* light : {"scanner_button_green", "scanner_glow", "lamp_glow"}) EXPECT_FALSE(player.sees(light));
}

TEST_F(BoneWard, TheScanFallsSilentWhenItIsLeft) {
  // Visits another step first, to count the channels in use when no scan is running.
  player.jump_to("game_bones_3");
  player.advance(5s);
  const int music = player.stats().channels;
  enter("game_bones_1");
  scan_bones(player);
  player.advance(500ms);
  EXPECT_EQ(player.stats().channels, music + 2);
  // Enters the same scene anew in the middle of the scan, which has to stop both channels that it
  // added.
  player.jump_to("game_bones_1");
  EXPECT_EQ(player.stats().channels, music);
}

TEST_F(BoneWard, AClosedBoxCatchesNothingAndMissedItemsAreUsedAgain) {
  enter("game_bones_2");
  player.advance(60s);
  EXPECT_EQ(player.times_heard("bone_catch") + player.times_heard("bone_explosion"), 0);
  // Over 120 throws with fewer than 40 bodies: missed things are thrown again instead of piling
  // up.
  EXPECT_GT(player.times_heard("bone_fly"), 120);
  EXPECT_LT(player.stats().bodies, 40);
}

TEST_F(BoneWard, ABombCostsTenPiecesAndShutsTheBoxUntilTheNextPress) {
  enter("game_bones_2");
  // More than 12 pieces are needed first, so that the bomb can take its full ten.
  catch_bones_until(player, [&] { return health() > 12; });
  // Unlike the bot, this finger stays down when a bomb comes.
  finger(TouchPhase::began);
  player.wait_until("a bomb", [&] { return player.times_heard("bone_explosion") == 1; });
  const int caught = player.times_heard("bone_catch");
  const int thrown = player.times_heard("bone_fly");
  // With 15 caught, for example, 5 are left.
  EXPECT_NEAR(health(), caught - 10, 0.01);

  player.advance(900ms);
  EXPECT_TRUE(player.sees("box_open"));
  // Nothing is thrown just after the explosion, while the box is still open.
  EXPECT_EQ(player.times_heard("bone_fly"), thrown);
  player.advance(6s);
  // The box has shut with the finger still down. Throwing goes on, but nothing more is caught
  // until the finger lifts and presses again.
  EXPECT_FALSE(player.sees("box_open"));
  EXPECT_GT(player.times_heard("bone_fly"), thrown);
  EXPECT_EQ(player.times_heard("bone_catch"), caught);

  finger(TouchPhase::ended);
  finger(TouchPhase::began);
  EXPECT_TRUE(player.sees("box_open"));
}

TEST_F(BoneWard, TheEightiethPieceWinsAndEndsTheThrowing) {
  enter("game_bones_2");
  win_game(player);
  EXPECT_EQ(player.times_heard("bone_explosion"), 0);
  // The bot avoids each bomb, so no piece is lost and exactly 80 catches win.
  EXPECT_EQ(player.times_heard("bone_catch"), 80);
  EXPECT_EQ(player.times_heard("success"), 1);
  EXPECT_TRUE(player.images("4_bones/gold").empty());
  EXPECT_TRUE(player.sees("box_open"));
}

TEST_F(BoneWard, PortionsAreEatenOneAtATimeAndOnlyTheFirstWins) {
  enter("game_bones_3");
  feed_calcium(player);
  // Comes while the first portion is being eaten, so it is not eaten as well.
  feed_calcium(player);
  player.wait_until("the next button", [&] { return next_is_offered(player); });
  EXPECT_EQ(player.times_heard("ice_cream_eat"), 1);

  player.advance(2s);
  player.tap({10, 240});  // puts the clipboard away
  feed_calcium(player);
  player.advance(4s);
  EXPECT_EQ(player.times_heard("ice_cream_eat"), 2);
  // Later portions are eaten, but the step is not won a second time.
  EXPECT_EQ(player.times_heard("success"), 1);
}

}  // namespace
}  // namespace quillbee::tests
