/*
 * Checks the chickenpox steps where play strays from the straight road: things dropped in the
 * wrong place, taps that miss, gloves swapped or left behind, and leaving at awkward moments. Most
 * cases jump straight to a step and use the bots for the ordinary moves, then compare pictures,
 * sounds, progress and stars. The last cases look at the way from step to step and down to the
 * reception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "play/chickenpox_bot.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

class Chickenpox : public testing::Test, public Player {
 protected:
  double progress() { return images("ambulance_progress-bar_21").at(0).bounds.width() / 145; }
  size_t gloves_in_lift(const std::string& colour) { return images("gloves_exit_" + colour).size(); }
};

TEST_F(Chickenpox, AThermometerLetGoShortOfTheHeadReturnsAndCanBeTakenAgain) {
  jump_to("game_chickenpox_1", 1);
  const Rect lying = wait_for("thermometer_termo").bounds;
  drag_picture("thermometer_termo", {30, lying.top});
  EXPECT_FALSE(sees("bottle_shadow"));
  advance(10s);
  EXPECT_EQ(wait_for("thermometer_termo").bounds, lying);
  EXPECT_TRUE(sees("bottle_shadow"));
  EXPECT_EQ(times_heard("on_desk"), 1);
  EXPECT_FALSE(next_is_offered(*this));
  win_game(*this);
}

TEST_F(Chickenpox, AHigherFeverClicksMoreOften) {
  std::set<int> readings;
  // The reading differs between visits, so the step is replayed until three different readings
  // have turned up, at most 20 times. A reading of 2, for example, must be heard as 3 + 2 = 5
  // clicks.
  for (int visit = 0; visit < 20 && readings.size() < 3; ++visit) {
    jump_to("game_chickenpox_1", 1);
    events().clear();
    win_game(*this);
    const int reading = std::stoi(*wait_for("thermometer_termo").sequence);
    readings.insert(reading);
    EXPECT_EQ(times_heard("crush_fall_01"), 3 + reading);
    EXPECT_EQ(times_heard("temp_red_light"), 1);
  }
  EXPECT_EQ(readings.size(), 3);
}

TEST_F(Chickenpox, MissesAndIdlePunchesCostNothingAndAGermCountsOnce) {
  jump_to("game_chickenpox_2");
  // Two presses in a row are to sound chick_fail once, not twice.
  press("circle_blue");
  press("circle_blue");
  advance(700ms);
  EXPECT_EQ(times_heard("chick_fail"), 1);

  wait_until("a germ on a circle", [&] { return occupied_circle(*this).has_value(); });
  const Point circle = *occupied_circle(*this);
  advance(300ms);
  // One germ is worth 0.05 of the bar. If the second tap counted too, the bar would read 0.10; if
  // it were taken for a miss, chick_fail would be heard again.
  tap(circle);
  tap(circle);
  advance(500ms);
  EXPECT_NEAR(progress(), 0.05, 0.001);
  EXPECT_EQ(times_heard("chick_fail"), 1);

  advance(20s);
  EXPECT_NEAR(progress(), 0.05, 0.001);
  EXPECT_EQ(images("germ_shadow").size(), 12);
}

TEST_F(Chickenpox, GlovesWaitForTheArmsAndASwappedOneGoesBackToTheShelf) {
  jump_to("game_chickenpox_3", 1);
  // Less than the 1100 ms that raised_hands waits, so the arms are not up yet and no glove may
  // stick.
  advance(700ms);
  drag_picture("gloves_menu_blue", {160, 100}, 100ms);
  EXPECT_FALSE(sees("gloves_hand_"));

  const auto [left, right] = raised_hands(*this);
  // No hand is at this point, so the glove returns and both blue ones lie on the shelf again.
  carry_glove(*this, "blue", {160, 20});
  EXPECT_EQ(images("gloves_menu_blue").size(), 2);
  carry_glove(*this, "blue", left);
  EXPECT_EQ(images("gloves_menu_blue").size(), 1);
  // Aims at the hand that already wears blue. The orange glove takes its place, the blue one goes
  // back to make two on the shelf, and with one hand still bare the next button must stay away.
  carry_glove(*this, "orange", left);
  advance(2s);
  EXPECT_EQ(images("gloves_menu_blue").size(), 2);
  EXPECT_FALSE(next_is_offered(*this));

  carry_glove(*this, "blue", right);
  press_next();
  EXPECT_EQ(gloves_in_lift("orange"), 1);
  EXPECT_EQ(gloves_in_lift("blue"), 1);
}

TEST_F(Chickenpox, ALoneGloveIsNotHandedOnToTheNextPatient) {
  // Tries each hand by itself, since a glove left on either one could be carried over.
  for (const size_t hand : {0, 1}) {
    jump_to("game_chickenpox_3", 1);
    carry_glove(*this, "blue", raised_hands(*this).at(hand));
    press_back();
    EXPECT_EQ(gloves_in_lift("blue"), 0);
  }
}

TEST_F(Chickenpox, ALandingGloveDoesNotStopTheSoundThatHasTakenItsChannel) {
  jump_to("game_chickenpox_3", 1);
  const Point hand = raised_hands(*this).front();
  const Point shelf = wait_for("gloves_menu_blue").position;
  drag(shelf, hand);
  const SoundEvent rustle = events().all<SoundEvent>().back();
  ASSERT_THAT(rustle.file, testing::HasSubstr("gloves_on"));

  // Frees the channel while the glove is still on its way, then starts an endless sound on that
  // same channel. When the glove lands, within the 1500 ms below, it must not stop a sound that is
  // no longer its own.
  engine().audio.stop_all();
  const Playback other = core().sounds.play_sound("cave_amb", {.loops = forever, .channel = rustle.channel});
  advance(1500ms);
  EXPECT_TRUE(other.active());
}

// The frame that all steps share.

TEST_F(Chickenpox, GoingBackAfterAWinCuresOnlyFromTheLastStep) {
  // A win in the first step leaves the 10 stars as they were; after the third, going back still
  // brings the eleventh.
  for (const auto& [step, stars] : {std::pair{"game_chickenpox_1", 10}, {"game_chickenpox_3", 11}}) {
    jump_to(step, 1);
    win_game(*this);
    key("q");
    EXPECT_EQ(ride_down(*this), stars) << step;
  }
}

TEST_F(Chickenpox, BackJustAfterNextDoesNothingButStillWinsAgainstTheClipboardsSwing) {
  for (const bool clipboard_closed : {true, false}) {
    // The key comes either in the same frame as the button or one frame after it.
    for (const int frames_later : {0, 1}) {
      jump_to("game_chickenpox_1", 1);
      win_game(*this);
      if (clipboard_closed) tap({5, 240});
      advance(1500ms);
      press("button_next_11");
      if (frames_later > 0) advance();
      key("q");
      wait_for_next_scene();
      advance(1s);
      // With the clipboard tapped shut, the next button has already decided and the key changes
      // nothing. With it open, the key wins and leads to the lift.
      EXPECT_EQ(scene(), clipboard_closed ? "game_chickenpox_2" : "scene_lift");
      // A press left pending here would act on the following scene.
      EXPECT_FALSE(game().hub().back_pressed);
    }
  }
}

TEST(ChickenpoxFastForward, NextLeadsOnBeforeAnyWinAndTheLastStepStillCures) {
  Player player({.overrides = {{"fast_forward", true}}});
  player.jump_to("game_chickenpox_1", 1);
  for (const std::string_view following : {"game_chickenpox_2", "game_chickenpox_3", "scene_lift"}) {
    ASSERT_TRUE(next_is_offered(player)) << player.scene();
    player.press_next();
    EXPECT_EQ(player.scene(), following);
  }
  // Nothing was won on the way, yet the last step adds its star to the 10 from the start.
  EXPECT_EQ(ride_down(player), 11);
}

}  // namespace
}  // namespace quillbee::tests
