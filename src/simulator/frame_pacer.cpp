#include "simulator/frame_pacer.h"

#include <thread>
#include <utility>

namespace quillbee::simulator {
namespace {

constexpr Millis longest_catch_up = 100ms;

}  // namespace

FramePacer::FramePacer(Clock& clock, Callback frame, Time start)
    : clock_(clock), frame_(std::move(frame)), last_turn_(start) {}

int FramePacer::turn(Time now) {
  owed_ += now - std::exchange(last_turn_, now);
  if (owed_ > longest_catch_up) clock_.skip(std::exchange(owed_, frame_time) - frame_time);

  // Rounding to the nearest frame keeps a 60 Hz monitor's jitter from doubling or dropping any.
  constexpr Millis half_frame = frame_time / 2;
  if (owed_ < half_frame) {
    std::this_thread::sleep_for(frame_time - owed_);
    return 0;
  }
  int frames = 0;
  for (; owed_ >= half_frame; owed_ -= frame_time, ++frames) frame_();
  return frames;
}

}  // namespace quillbee::simulator
