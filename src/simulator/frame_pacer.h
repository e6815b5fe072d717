#pragma once

#include <chrono>

#include "engine/clock.h"
#include "engine/task.h"

namespace quillbee::simulator {

// Runs a game's frames at 60 Hz by the real clock, as a window does. Each turn runs the frames that have come due
// since the last one: several when it is late, none, after a sleep, when it is early. After a stall of more than
// 100 ms the game loses the time, rather than racing through it unseen.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  // `frame` runs one frame of the game whose clock this is; the first falls due a frame's time after `start`.
  FramePacer(Clock& clock, Callback frame, Time start = std::chrono::steady_clock::now());

  // How many frames it has run; after none, it has slept until one is nearly due.
  int turn(Time now = std::chrono::steady_clock::now());
  // Owes nothing for the time since the last turn, as after a suspension.
  void restart(Time now = std::chrono::steady_clock::now()) { last_turn_ = now; }

 private:
  Clock& clock_;
  Callback frame_;
  Time last_turn_;
  Millis owed_{};  // real time that no frame has run for yet
};

}  // namespace quillbee::simulator
