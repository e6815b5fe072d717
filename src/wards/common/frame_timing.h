// For motion that is driven frame by frame.
#pragma once

#include <utility>

#include "engine/clock.h"

namespace quillbee::wards {

// Per-frame steps are tuned for 30 frames a second; they are divided by this.
inline constexpr int fps_step_factor = frames_per_second == 60 ? 2 : 1;

// Called once a frame as `frame_delta()`: how many frames at its rate fit into the time since the previous call.
class FrameDelta {
 public:
  FrameDelta(const Clock& clock, int rate) : clock_(clock), frame_(1000.0 / rate), previous_(clock.now()) {}

  double operator()() { return (clock_.now() - std::exchange(previous_, clock_.now())) / frame_; }
  // The next call measures from now.
  void restart() { previous_ = clock_.now(); }

 private:
  const Clock& clock_;
  Millis frame_;
  Millis previous_;
};

}  // namespace quillbee::wards
