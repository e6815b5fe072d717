/*
 * Times the gaps between frames with a stopwatch passed in as a function, and writes the resulting
 * rate on the screen. The meter drives itself from its own frame callback once it is built.
 */
#include "core/developer/fps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr size_t remembered_frames = 30;

}  // namespace

Millis real_time() { return std::chrono::steady_clock::now().time_since_epoch(); }

// `previous_frame_` is read from the stopwatch member, so `stopwatch_` must stay declared ahead of
// it.
FrameRateMeter::FrameRateMeter(Group& parent, Stopwatch stopwatch)
    : Group(parent),
      stopwatch_(std::move(stopwatch)),
      framerate_(add<Text>("0", TextStyle{.font = fonts::system_bold, .size = 8})),
      previous_frame_(stopwatch_()) {
  framerate_.position = {30, 0};
  framerate_.color = {1, 1, 0};
  each_frame([this] { measure(); });
}

void FrameRateMeter::measure() {
  const Millis now = stopwatch_();
  // A host that has fallen behind runs several frames at once, and shows only the last.
  if (now - previous_frame_ < 1ms) return;

  // The exchange stores the new time and gives back the old one: a gap of 20 ms makes 1 s / 20 ms
  // = 50.
  rates_.push_back(static_cast<int>(1s / (now - std::exchange(previous_frame_, now))));
  if (rates_.size() > remembered_frames) rates_.pop_front();
  framerate_.set_text(fmt::format("FPS: {} (min: {})", rates_.back(), std::ranges::min(rates_)));
}

FrameRateMeter& PerformanceOutput::create() {
  if (!meter_) meter_ = engine_.stage.add<FrameRateMeter>(stopwatch_);
  return *meter_;
}

}  // namespace quillbee::core
