/*
 * Runs a germ down the first lane on a 9:16 screen, frame by frame until it is missed, and pins
 * when it comes into reach, for how many frames, and when it is lost.
 */
#include "wards/1_chickenpox/lanes.h"

#include <gtest/gtest.h>

#include "engine/screen.h"

namespace quillbee::wards {
namespace {

TEST(GermRun, LingersInReachOfItsCircleAndThenIsMissed) {
  GermRun run(lanes.front(), Rect::around(Screen::centre, {320, 320.0 * 16 / 9}));
  std::vector<int> frames_in_reach;
  int frame = 0;
  while (!run.missed()) {
    run.advance_frame();
    ++frame;
    if (run.in_reach()) frames_in_reach.push_back(frame);
  }
  ASSERT_EQ(frames_in_reach.size(), 64);
  EXPECT_EQ(frames_in_reach.front(), 290);
  EXPECT_EQ(frame, 394);
}

}  // namespace
}  // namespace quillbee::wards
