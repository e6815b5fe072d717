/*
 * Plays the cave through taps and keys and checks what a player would see, hear and find saved.
 * The fixture is a test and a player at once, so its tests call the player's methods directly and
 * hand themselves to the bots. The cases cover the reward for a rescue, leaving early or late, the
 * opening hint, bumps, a tall screen and sound that is switched off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "play/cave_bot.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

class Cave : public testing::Test, public Player {
 protected:
  // A width of 145 reads as 1, so the 0.1 that a bump costs is 14.5 units of the bar.
  double progress() { return wait_for("ambulance_progress-bar_2").bounds.width() / 145; }
  bool leans_right() { return wait_for("helmet").position.x > Screen::centre.x; }
  double wall_y() { return images("wall_a").at(0).position.y; }
};

TEST_F(Cave, ARescueFromTheRingingLaptopEarnsAStarAndCountsAPatient) {
  const int stars_before = answer_call(*this);
  rescue_children(*this);
  EXPECT_EQ(times_heard("cave_hit_stone"), 0);

  wait_until("two happy children", [&] { return images("victims/happy_").size() == 2; });
  const auto children = images("victims/happy_");
  EXPECT_NE(children[0].image, children[1].image);
  // Forgets the sounds of the descent, so that the zero below speaks for just these two leans.
  events().clear();
  lean_left(*this);
  lean_right(*this);
  EXPECT_EQ(times_heard("doctor_move"), 0);
  EXPECT_EQ(saved_record("session.dat").at("patient_count"), 0);

  wait_for("button_next_11");
  EXPECT_FALSE(sees("helmet") || sees("victims/") || sees("button_back_11"));
  advance(1s);
  EXPECT_EQ(stars(), stars_before + 1);
  press_next();
  EXPECT_EQ(scene(), "scene_reception");
  // The star was already credited before the button was pressed; the press must not add a second
  // one. The patient is different: the saved count is still 0 in the cave and 1 at the reception.
  EXPECT_EQ(stars(), stars_before + 1);
  EXPECT_EQ(saved_record("session.dat").at("patient_count"), 1);
}

TEST_F(Cave, LeavingWhileTheStarFliesCreditsItOnce) {
  int rescues = 0;
  // Leaves by the button first and by the key second. Records carry over between the rounds, so
  // the star count goes from 10 to 11 and then to 12; a star credited twice would show at once.
  for (const bool by_key : {false, true}) {
    jump_to("game_cave_1");
    win_game(*this);
    by_key ? void(key("q")) : press("button_next_11");
    advance(250ms);
    ASSERT_TRUE(sees("credits_star_3-1"));
    wait_for_scene("scene_reception");
    advance(2s);
    ++rescues;
    EXPECT_EQ(saved_record("coins.dat").at("coins"), 10 + rescues);
    EXPECT_EQ(stars(), 10 + rescues);
    EXPECT_EQ(saved_record("session.dat").at("patient_count"), rescues);
  }
}

TEST_F(Cave, LeavingBeforeTheChildrenAreOutEarnsNothingAndBringsTheMusicBack) {
  jump_to("game_cave_1");
  rescue_children(*this);
  wait_for("victims/happy_");
  events().clear();
  press_back();
  EXPECT_EQ(ride_down(*this), 10);
  EXPECT_EQ(saved_record("session.dat").at("patient_count"), 0);
  EXPECT_THAT(events().all<SoundEvent>(),
              testing::Contains(testing::AllOf(testing::Field(&SoundEvent::file, testing::HasSubstr("bg_music")),
                                               testing::Field(&SoundEvent::volume, 0.4))));
}

TEST_F(Cave, TheHintTeachesLeftThenRightBeforeAnythingMoves) {
  jump_to("game_cave_1");
  const double resting = wall_y();
  const auto hint_is_left = [&] { return wait_for("hint_hand").position.x < Screen::centre.x; };

  // The hint asks for the left first, so this lean has to be ignored: no sound, and the hand stays
  // where it was.
  lean_right(*this);
  EXPECT_EQ(times_heard("doctor_move"), 0);
  EXPECT_TRUE(hint_is_left());
  lean_left(*this);
  advance(2s);
  EXPECT_FALSE(hint_is_left() || leans_right());
  EXPECT_EQ(wall_y(), resting);

  lean_right(*this);
  advance(500ms);
  EXPECT_TRUE(hint_is_left() && leans_right());
  EXPECT_LT(wall_y(), resting);
  lean_left(*this);
  EXPECT_FALSE(sees("hint_hand"));
}

TEST_F(Cave, SpikesPushHimAwayAndCostProgressButNeverTheRescue) {
  jump_to("game_cave_1");
  start_descent(*this);
  double best = 0;
  wait_until("a bump", [&] {
    // The bump lowers the bar, so the highest value seen on the way is kept to measure the loss
    // against.
    best = std::max(best, progress());
    return sees("angry_cloud");
  });
  advance(400ms);
  EXPECT_FALSE(leans_right() || sees("hint_hand"));
  EXPECT_NEAR(progress(), best - 0.1, 0.001);
  wait_until_gone("angry_cloud", 1s);
  EXPECT_EQ(times_heard("cave_hit_stone"), 1);
  EXPECT_FALSE(sees("c0_head_12") || sees("c0_head_13") || sees("c0_head_14"));

  dodge_until(*this, "victims/sad_");
  wait_for("button_next_11");
}

TEST_F(Cave, NoLedgeVanishesInSightOnATallScreen) {
  jump_to("game_cave_1");
  start_descent(*this);
  const auto highest_ledge = [&] {
    return std::ranges::min(images("6_cave/shelf"), {}, [](const NodeReport& ledge) { return ledge.position.y; });
  };
  const double top = engine().screen.visible().top;
  // Without room above the design area the check below would prove nothing about tall screens.
  ASSERT_LT(top, -50);
  // A ledge removed too early would hand its place to a lower one, and the bottom of the highest
  // would not come this close to the top edge.
  EXPECT_TRUE(advance_until([&] { return highest_ledge().bounds.bottom < top + 10; }, 15s));
}

TEST_F(Cave, WithSoundOffLeavingFadesNothing) {
  core().sounds.toggleSound(false);
  jump_to("game_cave_1");
  EXPECT_EQ(times_heard("cave_amb"), 0);
  // Stands in for any sound that does not belong to the cave; a fade on leaving must not reach it.
  const Playback other = engine().audio.play(*core().sounds.load_sound("success"), {.loops = forever});
  press_back();
  advance(1s);
  EXPECT_TRUE(other.active());
}

}  // namespace
}  // namespace quillbee::tests
