/*
 * Tests the allergy ward's mask, candy board and pills in the running game, with the bot's moves
 * for touching and reading the screen. Board tests look for a seed whose deal has the property
 * they need, then start the game with that seed. Results are read from positions, sounds, and the
 * prescription that the hub keeps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "play/allergy_bot.h"
#include "play/ward_bots.h"
#include "wards/2_alergycrush/candy_pieces.h"
#include "wards/2_alergycrush/chartboard.h"
#include "wards/2_alergycrush/rules/hint_scan.h"
#include "wards/2_alergycrush/rules/matches.h"

namespace quillbee::tests {
namespace {

using wards::CandyTable;
using wards::Flavour;
using wards::Move;

class AllergyWard : public testing::Test, public Player {
 protected:
  // Finds the luck that deals such a board, with no line in it, and answers the board.
  CandyTable start_on_board(const std::function<bool(const CandyTable&)>& wanted) {
    // Tries seeds without an upper limit, so `wanted` has to be true of some board that can be
    // dealt.
    for (int seed = 1;; ++seed) {
      Random luck;
      luck.seed(seed);
      // Draws in the same order as the game: first the allergies, then the candy. A different
      // order would give another board for the same seed, and the comparison below would fail.
      wards::draw_allergies(luck);
      CandyTable dealt = wards::generate_candy(luck);
      if (!wanted(dealt) || !wards::matches_of_whole_board(dealt).empty()) continue;
      engine().random.seed(seed);
      jump_to("game_allergycrush_2");
      EXPECT_EQ(read_board(*this), dealt);
      return dealt;
    }
  }

  void start_pills(std::vector<int> prescription) {
    // Set before the jump, so that the scene starts with this prescription.
    game().hub().medication_index = std::move(prescription);
    jump_to("game_allergycrush_3", 1);
    advance(1300ms);
  }
  size_t pills_counted() const { return images("progressbar_indicator_12").size(); }
};

TEST_F(AllergyWard, TheMaskKeepsItsHoseOffScreenAndReturnsWhenLetGo) {
  jump_to("game_allergycrush_1", 1);
  advance(500ms);
  touch(TouchPhase::began, mask_cup(*this));
  touch(TouchPhase::moved, {120, 420});
  touch(TouchPhase::moved, {40, 440});
  // The finger is at 40, but the cup stops at 120 across, while its height still follows the
  // finger to 440.
  EXPECT_EQ(mask_cup(*this), Point(120, 440));

  touch(TouchPhase::ended, {40, 440});
  advance(1s);
  EXPECT_EQ(mask_cup(*this), Point(263, 314));
  win_game(*this);
  EXPECT_EQ(times_heard("respirator_loop"), 1);
}

TEST_F(AllergyWard, AnIllegalSwapGoesBackAndNoOtherCanStartMeanwhile) {
  const Move illegal{{3, 3}, {3, 4}};
  // The table is a copy, so the swap can be tried on it. Whether the board is stuck has to be
  // asked before that, while it is still as dealt.
  const CandyTable dealt = start_on_board([&](CandyTable table) {
    const bool playable = !wards::is_stuck(table);
    table.exchange(illegal);
    return playable && wards::matches_of_swap(table, illegal).empty();
  });
  advance(700ms);

  swap_pieces(*this, illegal);
  advance(220ms);
  // Comes while the illegal pair is on its way back. The single move sound below shows that it was
  // not accepted.
  swap_pieces(*this, {{0, 0}, {0, 1}});
  advance(200ms);
  EXPECT_EQ(read_board(*this), dealt);
  EXPECT_EQ(times_heard("crush_move"), 1);
  EXPECT_EQ(times_heard("crush_wrong_move"), 1);

  // Drags off the left edge, where there is no cell to swap with.
  swap_pieces(*this, {{0, 0}, {0, -1}});
  EXPECT_EQ(times_heard("crush_move"), 1);
  // The board takes swaps again, so the refusals above were not a lock left behind.
  swap_pieces(*this, illegal);
  EXPECT_EQ(times_heard("crush_move"), 2);
}

TEST_F(AllergyWard, TheHintPulsesAgainAndAgainButNotUnderAFinger) {
  const CandyTable dealt = start_on_board([](const CandyTable& table) { return !wards::is_stuck(table); });
  // The game hints at the last swap that the scan finds.
  const Point hinted = wards::cell_centre(wards::check_for_hints(dealt).back());
  const auto swollen = [&] {
    return std::ranges::any_of(images("/candy_"), [&](const NodeReport& piece) {
      // The hint is seen by size: the piece stays at its cell's centre and grows wider than 40.
      return piece.position == hinted && piece.bounds.width() > 40;
    });
  };
  ASSERT_TRUE(advance_until(swollen, 3s));
  // Lets the first pulse go down, so that the next match is a second one.
  advance(500ms);
  ASSERT_TRUE(advance_until(swollen, 2s));

  touch(TouchPhase::began, hinted);
  // Three seconds were enough for the first hint, so none in that time means that the finger holds
  // it back.
  EXPECT_FALSE(advance_until(swollen, 3s));
  touch(TouchPhase::ended, hinted);
  EXPECT_TRUE(advance_until(swollen, 2s));
}

TEST_F(AllergyWard, ABoardWithNoLegalSwapIsDealtAgainUnderTheSameChart) {
  const CandyTable dealt = start_on_board(wards::is_stuck);
  const std::vector<int> prescription = game().hub().medication_index;
  advance(600ms);
  // The game has replaced the stuck board by itself, without a touch.
  EXPECT_NE(read_board(*this), dealt);

  win_game(*this);
  // The chart shows flavours and the hub keeps numbers, so they are converted before comparing.
  // Equal lists also mean the same order.
  std::vector<int> on_chart;
  for (const Flavour allergen : read_chart(*this)) on_chart.push_back(wards::allergen_id(allergen));
  EXPECT_EQ(on_chart, prescription);
}

TEST_F(AllergyWard, TheChartTicksAnAllergenAtItsTwentiethPiece) {
  auto& chart = engine().stage.add<wards::Chartboard>(core(), std::vector{Flavour::egg, Flavour::milk});
  const auto clear = [&](Flavour flavour, int pieces) {
    for (int piece = 0; piece < pieces; ++piece) chart.check_if_destroyed(flavour);
  };
  // Thirty eggs pass the goal of twenty but tick once. Milk stays one short, bread is not on the
  // chart, and a special piece counts for neither, so one tick is heard.
  clear(Flavour::egg, 30);
  clear(Flavour::milk, 19);
  clear(Flavour::bread, 5);
  clear(Flavour::special, 1);
  EXPECT_FALSE(chart.all_done());
  EXPECT_EQ(times_heard("board_checked"), 1);

  clear(Flavour::milk, 1);
  EXPECT_TRUE(chart.all_done());
  EXPECT_EQ(times_heard("board_checked"), 2);
}

TEST_F(AllergyWard, AWrongBottleIsRefusedAndAScrollChoosesNothing) {
  start_pills({3, 5});
  press("label_egg");
  advance(2s);
  EXPECT_EQ(times_heard("no."), 1);

  const Point milk = wait_for("label_milk").position;
  // Moves the shelf by a touch that begins on a bottle. It must neither open the bottle nor count
  // as a wrong choice.
  drag(milk, milk + Point{30, 0});
  EXPECT_GT(wait_for("label_milk").position.x, milk.x);
  EXPECT_EQ(times_heard("no."), 1);
  EXPECT_EQ(times_heard("mri_pills_open"), 0);
}

TEST_F(AllergyWard, PillsAreGivenOneAtATimeAndTheLastResetsThePrescription) {
  start_pills({6, 5});
  const Point milk_pill = open_bottle(*this, wait_for("label_milk").position);
  // This pill rises while the first is under way.
  press("label_egg");
  advance(700ms);
  drag(milk_pill, {20, 460}, 100ms);
  advance(700ms);
  const Point egg_pill = wait_for("/pill_egg").position;
  // The milk pill is still on its way, so this one is not accepted, and the count two seconds
  // later is 1.
  drag(egg_pill, egg_pill - Point{0, 100}, 100ms);
  advance(2s);
  EXPECT_EQ(pills_counted(), 1);
  EXPECT_FALSE(sees("hint_hand"));

  // By its lower end, which is behind the glass.
  drag(wait_for("/pill_egg").position + Point{0, 15}, {300, 20});
  advance(1s);
  EXPECT_EQ(pills_counted(), 2);
  wait_for("button_next_11");
  // Giving the last pill puts the prescription back to 1 and 2.
  EXPECT_THAT(game().hub().medication_index, testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace quillbee::tests
