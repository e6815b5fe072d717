/*
 * Feeds the pacer made-up times and checks how many frames each turn runs, and what becomes of the
 * clock's frame count and wall time. Times count from zero, so no real waiting is needed except
 * where sleeping itself is measured.
 */
#include "simulator/frame_pacer.h"

#include <gtest/gtest.h>

namespace quillbee::simulator {
namespace {

class FramePacerTest : public testing::Test {
 protected:
  static FramePacer::Time at(Millis time) {
    return FramePacer::Time{} + std::chrono::duration_cast<std::chrono::steady_clock::duration>(time);
  }

  Clock clock{Seconds{0}};
  FramePacer pacer{clock, [this] { clock.next_frame(); }, at({})};
};

TEST_F(FramePacerTest, RunsOneFrameATurnAt60HzDespiteJitter) {
  for (int frame = 1; frame <= 120; ++frame) {
    // Gaps alternate between about 8.7 and 24.7 ms; rounding the total keeps each turn at one
    // frame.
    const Millis jitter{frame % 2 == 0 ? 4 : -4};
    ASSERT_EQ(pacer.turn(at(frame * frame_time + jitter)), 1) << "frame " << frame;
  }
  EXPECT_EQ(clock.frame(), 120);
}

TEST_F(FramePacerTest, SleepsWhenEarlyAndCatchesUpWhenLate) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pacer.turn(at(5ms)), 0);
  EXPECT_GE(Millis(std::chrono::steady_clock::now() - start), frame_time - 5ms - 1ms);

  EXPECT_EQ(pacer.turn(at(3 * frame_time)), 3);
  // 90 ms are 5.4 frames.
  EXPECT_EQ(pacer.turn(at(3 * frame_time + 90ms)), 5);  // the nearest whole number of frames
  EXPECT_EQ(clock.wall(), Seconds{0});
}

TEST_F(FramePacerTest, LosesTheTimeOfAStallButMovesTheCalendar) {
  // Of the 2.5 seconds one frame is run, while the wall time gains the two whole seconds.
  EXPECT_EQ(pacer.turn(at(2500ms)), 1);
  EXPECT_EQ(clock.wall(), Seconds{2});
  EXPECT_EQ(pacer.turn(at(2500ms + frame_time)), 1);
  EXPECT_EQ(clock.frame(), 2);
}

TEST_F(FramePacerTest, OwesNothingForTheTimeBeforeARestart) {
  pacer.restart(at(10s));
  EXPECT_EQ(pacer.turn(at(10s + frame_time)), 1);
  EXPECT_EQ(clock.wall(), Seconds{0});
}

}  // namespace
}  // namespace quillbee::simulator
