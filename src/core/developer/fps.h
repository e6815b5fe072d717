#pragma once

#include <deque>
#include <functional>

#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core {

using Stopwatch = std::function<Millis()>;

// The game's clock moves a sixtieth of a second with each frame, however long that took: a meter needs this one.
Millis real_time();

// Shows the frame rate, and the lowest of the last 30 frames.
class FrameRateMeter : public Group {
 public:
  FrameRateMeter(Group& parent, Stopwatch stopwatch);

 private:
  void measure();

  Stopwatch stopwatch_;
  Text& framerate_;
  Millis previous_frame_;
  std::deque<int> rates_;
};

// Keeps to one meter at a time.
class PerformanceOutput {
 public:
  explicit PerformanceOutput(Engine& engine, Stopwatch stopwatch = real_time)
      : engine_(engine), stopwatch_(std::move(stopwatch)) {}

  // The meter that runs, or else a new one on the stage.
  FrameRateMeter& create();
  void destroy() { meter_.destroy(); }

 private:
  Engine& engine_;
  Stopwatch stopwatch_;
  Ref<FrameRateMeter> meter_;
};

}  // namespace quillbee::core
