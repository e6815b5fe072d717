// The rules of the neuron ward's first two steps, beyond their being winnable.
#include "wards/5_neuron/neuron.h"

#include <gtest/gtest.h>

#include "play/neuron_bot.h"

namespace quillbee::tests {
namespace {

// Twice the distance at which tap_in_time taps, so the hand is clearly off. With no dot the
// distance is empty, which is not more than 70, and the wait runs out.
void tap_too_early(Player& player) {
  player.wait_until("the hand to be far from the dot", [&] { return hand_to_dot(player) > 70; });
  player.tap(Screen::centre);
}

TEST(BrainScan, AnElectrodeStaysOnItsSideAndGoesBackWhenItMissesTheHead) {
  Player player;
  player.jump_to("game_neuron_1");
  player.advance(600ms);
  // The limits are where each pad has to stop when the finger crosses to the other side.
  for (const auto& [electrode, limit] : {std::pair{Electrode::right, 167}, std::pair{Electrode::left, 152}}) {
    const Point held_at = pad_of(player, electrode);
    const Point below{held_at.x, 460};
    player.touch(TouchPhase::began, held_at);
    player.slide(held_at, below);
    // Mirrors the finger's x across a screen 320 wide, far beyond the limit, while staying below
    // the head.
    player.slide(below, {320 - below.x, below.y});
    EXPECT_NEAR(pad_of(player, electrode).x, limit, 0.01);
    player.touch(TouchPhase::ended, below);

    // Caught on its way back, it stays under the finger.
    player.advance(100ms);
    const Point caught_at = pad_of(player, electrode);
    player.touch(TouchPhase::began, caught_at);
    // Longer than the way back takes, so an electrode that was still returning under the finger
    // would have moved.
    player.advance(500ms);
    EXPECT_EQ(pad_of(player, electrode), caught_at);

    // A cancelled touch has to let go of the electrode just as a lifted finger does.
    player.touch(TouchPhase::cancelled, caught_at);
    player.advance(400ms);
    EXPECT_LT(distance(pad_of(player, electrode), held_at), 0.01);
  }
  // One landing for each electrode: the return that was caught halfway makes no sound.
  EXPECT_EQ(player.times_heard("on_desk"), 2);
  EXPECT_EQ(player.times_heard("brain_electrode_snap"), 0);
}

TEST(BrainScan, TheButtonWaitsForBothElectrodesAndScansOnce) {
  Player player;
  player.jump_to("game_neuron_1");
  player.advance(600ms);
  const Point head = player.wait_for("head_1").bounds.centre();
  carry_electrode(player, Electrode::left, head);
  player.advance(1s);
  const Point placed_at = pad_of(player, Electrode::left);
  // Tries to pull the placed electrode off the head again; it must not follow.
  carry_electrode(player, Electrode::left, {20, 20});
  player.press("button_bounce");
  player.advance(1s);
  EXPECT_EQ(pad_of(player, Electrode::left), placed_at);
  EXPECT_FALSE(player.sees("button_pressed"));

  carry_electrode(player, Electrode::right, head);
  // The presses go on during the scan and after it, yet each scan sound may be heard once.
  for (int presses = 0; presses < 6; ++presses) {
    player.advance(1s);
    player.press("button_bounce");
  }
  player.wait_for("button_next_11");
  EXPECT_EQ(player.times_heard("stomach_scan_1"), 1);
  EXPECT_EQ(player.times_heard("stomach_scan_2"), 1);
  EXPECT_EQ(player.images("green_glow").size(), 6);
}

TEST(SpinningNeuron, TwoBadTapsCostOneGoodOneAndNoneCountsBeforeTheStartOrAfterTheWin) {
  Player player;
  player.jump_to("game_neuron_2");
  player.tap(Screen::centre);
  player.advance(1s);
  // Ten good taps, less one for the two bad ones, plus twenty make 29, so a dot still waits. The
  // next makes 30 and wins. The good sound is heard 10 + 20 + 1 = 31 times, because the lost tap
  // had sounded too; the taps before the start and after the win add nothing.
  for (int taps = 0; taps < 10; ++taps) tap_in_time(player);
  for (int taps = 0; taps < 2; ++taps) tap_too_early(player);
  for (int taps = 0; taps < 20; ++taps) tap_in_time(player);
  ASSERT_TRUE(hand_to_dot(player).has_value());

  tap_in_time(player);
  EXPECT_FALSE(hand_to_dot(player).has_value());
  player.tap(Screen::centre);
  player.wait_for("button_next_11");
  EXPECT_EQ(player.times_heard("neuron_conect_0"), 31);
  EXPECT_EQ(player.times_heard("neuron_conect_fail"), 2);

  const Point hand = player.images("neuron_hand").at(0).position;
  player.advance(500ms);
  EXPECT_NE(player.images("neuron_hand").at(0).position, hand) << "it spins on";
}

TEST(SpinningNeuron, TheBodyTakesOverAtEitherEndAndSlidesBackToTheCentre) {
  Player player;
  player.jump_to("game_neuron_2");
  player.advance(1s);
  // One tap short of the thirty that win, so a dot is there throughout. Without one, the empty
  // distance would count as below 40 and the wait would end at once.
  for (int taps = 0; taps < 29; ++taps) {
    player.wait_until("the hand to near the dot", [&] { return hand_to_dot(player) < 40; });
    player.tap(Screen::centre);
    player.advance(250ms);
    const Point body = player.images("neuron_body").at(0).position;
    // After each good tap the body has to lie about 120 from the newest dot, whichever end the
    // neuron now turns on.
    EXPECT_NEAR(distance(body, player.images("5_neuron/centre_").back().position), 120, 12);
  }
  player.advance(200ms);
  EXPECT_LT(distance(player.images("neuron_body").at(0).position, Screen::centre), 15);
  EXPECT_EQ(player.times_heard("neuron_conect_fail"), 0);
}

TEST(SpinningNeuron, TheBodyIsAtThePivotAlsoAfterTwoGoodTapsInQuickSuccession) {
  Player player;
  const core::DebugLog log(player.core(), "test");
  auto& neuron = player.engine().stage.add<wards::Neuron>(Screen::centre, log);
  // The second change comes 50 ms after the first, before the body has had time to settle; the 500
  // ms after it are for coming to rest.
  for (const Millis pause : {50ms, 500ms}) {
    neuron.change_anchor(Screen::centre);
    player.advance(pause);
  }
  EXPECT_LT(distance(player.images("neuron_body").at(0).position, Screen::centre), 15);
}

}  // namespace
}  // namespace quillbee::tests
