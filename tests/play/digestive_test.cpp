// What the digestive ward does off the straight road to the win.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/digestive_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

// One pass over the tummy leaves the second screen half visible and offers no way on; another
// completes it, and the scanner ends up beyond the right edge.
TEST(TummyScan, TheSecondPassWaitsForTheScannerAndTheHandThenTakesItAway) {
  Player player;
  player.jump_to("game_digestive_1", 1);
  // The inner call runs first, so the finger slides to the tummy and is lifted there at once. The
  // 8 s that follow let the first pass finish.
  player.touch(TouchPhase::ended, hold_scanner_on_tummy(player));
  player.advance(8s);
  EXPECT_DOUBLE_EQ(player.wait_for("scanner_screen_2").alpha, 0.5);
  EXPECT_FALSE(player.sees("scanner_glow"));
  EXPECT_FALSE(next_is_offered(player));

  player.touch(TouchPhase::ended, hold_scanner_on_tummy(player));
  player.wait_for("button_next_11", 4s);
  EXPECT_DOUBLE_EQ(player.wait_for("scanner_screen_2").alpha, 1);
  EXPECT_GE(player.images("/scanner.png").at(0).bounds.left, player.engine().screen.visible().right);
}

class PillFlick : public testing::Test {
 protected:
  PillFlick() {
    // Seeded before the scene is entered, so that its random choices are the same in every run.
    player.engine().random.seed(1);
    player.jump_to("game_digestive_2");
    player.wait_for("white_splash");
  }

  NodeReport pill() { return next_pill(player).value(); }
  double progress() { return player.wait_for("progress-bar_21").node->scale.x; }

  Player player;
};

TEST_F(PillFlick, ALongDragThrowsWithTheFingerStillDown) {
  const Point start = pill().position;
  EXPECT_EQ(player.images("hint_hand").size(), 1);
  player.touch(TouchPhase::began, start);
  // At 149 the pill still lies where it was; at 151, further down, it is thrown without the finger
  // being lifted, and the touch focus is given up.
  player.slide(start, start - Point{0, 149});
  EXPECT_EQ(player.wait_for("tablette_").position, start);
  EXPECT_TRUE(player.images("hint_hand").empty());

  player.touch(TouchPhase::moved, start - Point{0, 151});
  player.advance(50ms);
  EXPECT_LT(player.wait_for("tablette_").position.y, start.y - 20);
  EXPECT_EQ(player.engine().touch.focus(), nullptr);
}

TEST_F(PillFlick, LeavingWithAPillHeldEndsItsSound) {
  player.advance(4s);
  // Taken after 4 s of rest as the number of channels in use without a held pill. Holding one must
  // add exactly one channel, and leaving must give it back.
  const int quiet = player.stats().channels;
  player.touch(TouchPhase::began, pill().position);
  player.advance(4s);
  ASSERT_EQ(player.stats().channels, quiet + 1);

  player.jump_to("game_digestive_3");
  player.advance(3s);
  EXPECT_EQ(player.stats().channels, quiet);
}

TEST_F(PillFlick, AWrongMouthBringsMoreMonstersUntilThereAreFiveAndThenSnapsShut) {
  EXPECT_NEAR(progress(), 1.0 / 11, 0.001) << "the demonstration counts";
  // The reverse of the bot's usual choice: it removes the monsters that the pill belongs to and
  // aims at the rest.
  const auto flick_at_a_stranger = [this] {
    const NodeReport thrown = pill();
    std::vector<NodeReport> strangers = monsters(player);
    std::erase_if(strangers, [&](const NodeReport& monster) { return belongs_to(thrown, monster); });
    flick_at(player, thrown, strangers);
  };

  double progress_before = 0;
  // A throw can miss, so up to nine are tried until the number of monsters changes. The progress
  // is noted before each, and the final comparison shows that the wrong mouth costs none. Waiting
  // for the next pill lets the throw play out first.
  for (int thrown = 0; thrown < 9 && monsters(player).size() == 3; ++thrown) {
    progress_before = progress();
    flick_at_a_stranger();
    pill();
  }
  ASSERT_EQ(monsters(player).size(), 5);
  EXPECT_EQ(progress(), progress_before);

  // Refused means that a mouth is closing while the pill still has its size; a swallowed pill
  // would not be wider than 1.
  const auto pill_refused = [this] {
    return std::ranges::count(monsters(player), "close", &NodeReport::sequence) > 0 &&
           player.images("tablette_").at(0).bounds.width() > 1;
  };
  bool refused = false;
  for (int thrown = 0; thrown < 9 && !refused; ++thrown) {
    flick_at_a_stranger();
    refused = player.advance_until(pill_refused, 2s);
  }
  EXPECT_TRUE(refused);
  pill();
  // A refused pill brings no more monsters, so five is the limit.
  EXPECT_EQ(monsters(player).size(), 5);
}

class Syrup : public testing::Test {
 protected:
  Syrup() {
    player.jump_to("game_digestive_3", 1);
    player.advance(1100ms);
  }

  Player player;
};

TEST_F(Syrup, ABottleLetGoEarlyGoesHomeAndATapThenFeeds) {
  const Point home = player.wait_for("chamomile").position;
  // Only 25 above the centre, so the bottle must go back to its place without a spoon appearing.
  const Point too_low = Screen::centre - Point{0, 25};
  pull_from_shelf(player, "chamomile", too_low);
  player.touch(TouchPhase::ended, too_low);
  player.advance(1500ms);
  EXPECT_EQ(player.wait_for("chamomile").position, home);
  EXPECT_FALSE(player.sees("/spoon_"));

  // A tap is enough for the whole feeding. The limits are counted one after the other, each from
  // the moment the picture before it was seen.
  player.press("chamomile");
  player.wait_for("spoon_2", 1500ms);
  player.wait_for("spoon_3", 800ms);
  player.wait_for("button_next_11", 3500ms);
}

TEST_F(Syrup, NoTouchDisturbsAPourButTheBackKeyLeavesAndFreesTheFocus) {
  player.press("chamomile");
  // Both presses fall into the pour of the first bottle: the ginger must stay a single picture,
  // and the back button must not change the scene.
  player.press("ginger");
  player.press("button_back_11");
  player.wait_for("spoon_2");
  EXPECT_EQ(player.scene(), "game_digestive_3");
  EXPECT_EQ(player.images("ginger").size(), 1);

  player.key("q");
  player.wait_for_scene("scene_lift");
  // A focus still held here would keep touches from the next scene.
  EXPECT_EQ(player.engine().touch.focus(), nullptr);
}

}  // namespace
}  // namespace quillbee::tests
