/*
 * Steers tasks that handles do not own: each call locks the task for its own duration, and does
 * nothing once it is gone.
 */
#include "engine/task.h"

#include "engine/scheduler.h"

namespace quillbee {

bool Handle::active() const {
  const auto held = task();
  return held && held->active();
}

void Handle::cancel() const {
  if (const auto held = task()) held->ended = true;
}

void Handle::pause() const {
  if (const auto held = task()) held->paused = true;
}

void Handle::resume() const {
  if (const auto held = task()) held->paused = false;
}

void Timer::set_period(Millis period) const {
  // The cast relies on a Timer being made only for a TimerTask.
  if (const auto held = task()) static_cast<TimerTask&>(*held).period = period;
}

}  // namespace quillbee
