#pragma once

#include <chrono>
#include <cstdint>

namespace quillbee {

using namespace std::chrono_literals;  // NOLINT(google-build-using-namespace): `250ms` is how times are written

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::seconds;

inline constexpr int frames_per_second = 60;
inline constexpr Millis frame_time{1000.0 / frames_per_second};
// Sums of frame times are inexact; moments closer than this are the same.
inline constexpr Millis time_tolerance{0.01};

// The game's only source of time. Both of its readings move with the frames.
class Clock {
 public:
  explicit Clock(Seconds wall_at_launch) : wall_at_launch_(wall_at_launch) {}

  // Frames since launch.
  std::int64_t frame() const { return frame_; }
  // Running time since launch; stands still while the app is suspended.
  Millis now() const { return Millis{static_cast<double>(frame_) * 1000 / frames_per_second}; }
  // The calendar clock, in seconds since 1970.
  Seconds wall() const { return wall_at_launch_ + std::chrono::floor<Seconds>(now() + skipped_); }
  bool reached(Millis moment) const { return now() + time_tolerance >= moment; }

  void next_frame() { ++frame_; }
  // Moves the calendar clock over time in which no frames ran.
  void skip(Millis time) { skipped_ += time; }

 private:
  Seconds wall_at_launch_;
  Millis skipped_{};
  std::int64_t frame_ = 0;
};

}  // namespace quillbee
