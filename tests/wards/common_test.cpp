// The pieces that the wards share, each on an empty stage.
#include "support/core_test.h"
#include "wards/common/drag.h"
#include "wards/common/pull_out_shelf.h"
#include "wards/common/screen_flash.h"
#include "wards/common/ward_progress_bar.h"
#include "wards/common/white_splash.h"

namespace quillbee::tests {
namespace {

using WardPiece = CoreTest;

// Gains stop at 1, and a loss leaves at least 0.01: after 1 - 0.95, a further loss of 0.1 would
// otherwise end below zero. The second loss comes 600 ms after the first, and the bar is still red
// 900 ms after that one but blue again by 1100 ms.
TEST_F(WardPiece, TheBarKeepsItsBoundsAndIsRedUntilTheLastLossHasBlinkedOut) {
  auto& bar = stage().add<wards::WardProgressBar>(wards::ProgressBarOptions{});
  const auto is_blue = [&] { return !images("progress-bar_21").empty(); };
  EXPECT_EQ(bar.update(2), 1);
  EXPECT_TRUE(is_blue());

  bar.update(-0.95);
  advance(600ms);
  EXPECT_EQ(bar.update(-0.1), 0.01);
  advance(900ms);
  EXPECT_FALSE(is_blue());
  advance(200ms);
  EXPECT_TRUE(is_blue());
}

TEST_F(WardPiece, ABlinkEndsWithItsBarAtAnyMoment) {
  const EngineStats before = stats();
  // Adding zero frames gives the three times one common type, which a braced list in a range-based
  // loop must have.
  for (const Millis time : {500ms + 0 * frame_time, 1000ms + 0 * frame_time, 1000ms + frame_time}) {
    auto& bar = stage().add<wards::WardProgressBar>(wards::ProgressBarOptions{});
    bar.blink();
    advance(time);
    bar.destroy();
    EXPECT_EQ(stats(), before);
    // Gives anything that outlived the bar time to run; the next round would also see it in the
    // counts.
    advance(100ms);
  }
}

TEST_F(WardPiece, ASecondFlashStartsOverAndBlinksTwice) {
  wards::ScreenFlash& flash = wards::new_explosion(stage());
  flash.reset();
  advance(100ms);
  // Frames are counted from this second start, so white left over from the first flash would show
  // up as extra entries.
  flash.reset();
  std::vector<int> white_frames;
  for (int frame = 1; frame <= 30; ++frame) {
    advance();
    if (flash.alpha == 1) white_frames.push_back(frame);
  }
  EXPECT_THAT(white_frames, testing::ElementsAre(3, 12));
  EXPECT_EQ(flash.alpha, 0);
}

TEST_F(WardPiece, ASplashUnderABusyKeyIsDropped) {
  wards::WhiteSplashes splashes(stage());
  // The third splash reuses key 1 while its first is still on show, so two images remain. After
  // 350 ms both are gone and the key is free again.
  for (const int key : {1, 2, 1}) splashes.white_splash(key, {100, 100});
  EXPECT_EQ(images("white_splash").size(), 2);
  advance(350ms);
  splashes.white_splash(1, {100, 100});
  EXPECT_EQ(images("white_splash").size(), 1);
}

TEST_F(WardPiece, TheShelfTellsPullsFromScrollsAndTaps) {
  std::string seen;
  const auto pull = [&](int /*slot*/, Point /*finger*/) -> Node& {
    Group& copy = stage().add_group();
    wards::make_draggable(copy, {.on_release = [&](Point) { seen = "pull"; }});
    return copy;
  };
  auto& shelf = stage().add<wards::PullOutShelf>(
      context, wards::ShelfOptions{.slot_count = 5, .on_pull = pull, .on_tap = [&](int) { seen = "tap"; }});
  for (int slot = 0; slot < 5; ++slot) shelf.slot(slot).add<Rectangle>(Size{80, 80});
  advance(1100ms);

  // The points are offsets from the start, not from each other. A movement of 20 sideways and 10
  // up is still a tap; more than 10 up or down pulls, even with 30 sideways. Once 21 sideways has
  // begun a scroll, the later 50 up no longer pulls.
  const std::vector<std::pair<std::vector<Point>, std::string>> gestures{
      {{{20, -10}}, "tap"}, {{{0, -10.5}}, "pull"}, {{{30, 11}}, "pull"}, {{{-21, 0}, {-60, -50}}, ""}};
  const Point start = shelf.home_point(0);
  for (const auto& [moves, expected] : gestures) {
    seen.clear();
    touch(TouchPhase::began, start);
    for (const Point move : moves) touch(TouchPhase::moved, start + move);
    touch(TouchPhase::ended, start + moves.back());
    EXPECT_EQ(seen, expected);
  }
  // The shelf follows from where the scroll began: -60 less the first -21 leaves -39.
  EXPECT_EQ(shelf.home_point(0).x, start.x - 39);
}

}  // namespace
}  // namespace quillbee::tests
