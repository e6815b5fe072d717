/*
 * Drives a scoreboard through showing, closing and marking on a simulated clock. note() stamps
 * each callback with the current millisecond, so one list checks order and timing together. land()
 * brings the board fully in and then forgets the calls made on the way, so tests that use it start
 * from a displayed board and an empty list.
 */
#include "core/hud/scoreboard.h"

#include "support/core_test.h"

namespace quillbee::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Board : public tests::CoreTest {
 protected:
  // Notes the call, with the time.
  Callback note(std::string what) {
    return [this, what = std::move(what)] { calls.push_back(fmt::format("{} {:.0f}", what, now().count())); };
  }

  void land() {
    board.show();
    advance(1s);
    calls.clear();
  }

  std::vector<std::string> calls;
  Scoreboard& board = stage().add<Scoreboard>(context, ScoreboardOptions{.type = BoardType::bones,
                                                                         .on_before_show = note("before"),
                                                                         .on_after_show = note("after"),
                                                                         .on_hide = note("hide")});
};

TEST_F(Board, DimsSwingsInAndSwingsOutOnTime) {
  EXPECT_THAT(nodes(), IsEmpty());
  // The dim begins at 750 ms and the swing at 1000 ms, where "before" runs; the landing follows
  // 500 ms later.
  board.show({.show_delay = 1000ms, .dim_delay = 750ms, .callback = note("landed")});
  advance(1250ms);
  EXPECT_EQ(nodes().at(0).alpha, 1);
  tap({160, 240});  // too early to close it
  // The tap itself takes one frame, so this brings the clock to exactly 2000 ms.
  advance(750ms - frame_time);
  board.hide({.callback = note("gone")});
  advance(1s);
  // The board is already gone, so the callback runs immediately and on_hide is not called a second
  // time.
  board.hide({.callback = note("at once")});
  EXPECT_THAT(calls, ElementsAre("before 1000", "landed 1500", "after 1500", "hide 2000", "gone 2750", "at once 3000"));
  EXPECT_THAT(nodes(), IsEmpty());
}

TEST_F(Board, ACallbackGivenWhileATapClosesItRunsAtTheEnd) {
  land();
  tap({160, 240});
  // This joins the close that the tap began at 1017 ms instead of starting another: "hide" appears
  // once, and "next" comes at 1017 + 750 = 1767 ms.
  board.hide({.callback = note("next")});
  advance(1s);
  EXPECT_THAT(calls, ElementsAre("hide 1017", "next 1767"));
}

TEST_F(Board, TheCloseButtonWorksEachTime) {
  for (int round = 0; round < 2; ++round) {
    land();
    tap(images("menu_close").at(0).position);
    // The button lets some time pass before the closing starts.
    EXPECT_FALSE(board.is_closing());
    advance(1200ms);
    EXPECT_FALSE(board.is_displayed());
  }
}

TEST_F(Board, ShownAgainWhileClosingItStaysDimAndCanCloseAgain) {
  land();
  board.hide();
  // The swing out takes 750 ms, so the board is shown again in the middle of it.
  advance(200ms);
  land();
  EXPECT_EQ(nodes().at(0).bounds, context.utils.visible());
  board.hide();
  advance(1s);
  EXPECT_FALSE(board.is_displayed());
}

TEST_F(Board, TriesAgainUntilItMayShow) {
  board.try_show({}, [this] { return now() > 700ms; });
  // The condition has held since 700 ms, yet at 900 ms just the dim is up; the board follows by
  // 1000 ms.
  advance(900ms);
  EXPECT_EQ(std::pair(board.is_dimmed(), board.is_displayed()), std::pair(true, false));
  advance(100ms);
  EXPECT_TRUE(board.is_displayed());
}

TEST_F(Board, MarksSitInTheirBoxes) {
  board.check_step(1, true, CheckSound::silent);
  board.check_step(4);
  EXPECT_THAT(events().all<SoundEvent>(), IsEmpty());
  board.check_step(2);
  board.check_step(2, false);
  land();
  // Four calls leave two marks: step 4 adds none, and the second call for step 2 replaces its
  // mark. Marks set before the board is shown are kept until it lands.
  ASSERT_EQ(images("board_marker").size(), 2);
  EXPECT_LT(distance(images("board_marker_2").at(0).position, images("board_checkbox_3").at(1).bounds.centre()), 1e-9);
  board.clear_step();
  EXPECT_THAT(images("board_marker"), IsEmpty());
}

TEST_F(Board, EveryDepartmentHasItsPictures) {
  for (int type = 1; type <= 5; ++type) {
    stage().add<Clipboard>(static_cast<BoardType>(type), PatientPhoto{"board-photo_c1.png", {73, 73}});
  }
  // The clipboards of all five types stay on the stage, so one count at the end covers them: 15
  // icons, three per type on average.
  EXPECT_EQ(images("board_step_icon").size(), 15);
}

}  // namespace
}  // namespace quillbee::core
