/*
 * Holds timers and transitions as shared tasks and runs them once a frame. `begin_frame` drops
 * those that are over and notes how many remain; `run_frame` goes through just that many. Tasks
 * started in between or by a callback land behind the counted ones and wait. The lists shrink only
 * in `begin_frame`, which keeps the counts valid.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/transition_task.h"

namespace quillbee {
namespace {

bool is_active(const std::shared_ptr<Task>& task) { return task->active(); }

}  // namespace

Timer Scheduler::start_timer(Lifetime owner, Millis period, int firings, Callback callback) {
  const auto& timer = timers_.emplace_back(std::make_shared<TimerTask>());
  timer->owner = std::move(owner);
  timer->callback = std::move(callback);
  timer->period = timer->remaining = period;
  timer->firings_left = firings;
  // Counting down from 0 would give -1, which means `forever`, so a timer without firings ends
  // here.
  timer->ended = firings == 0;
  return Timer(timer);
}

Transition Scheduler::start_transition(Lifetime owner, Node& target, Tween tween, Callback on_complete) {
  const auto& transition =
      transitions_.emplace_back(std::make_shared<TransitionTask>(target, std::move(tween), std::move(on_complete)));
  transition->owner = std::move(owner);
  return Transition(transition);
}

// Marks only tasks that exist now; one started later by the same owner is not paused.
void Scheduler::set_paused(const Lifetime& owner, bool paused) {
  const auto mark = [&](const auto& tasks) {
    for (const auto& task : tasks) {
      if (task->owner == owner) task->paused = paused;
    }
  };
  mark(timers_);
  mark(transitions_);
}

void Scheduler::begin_frame() {
  const auto over = [](const auto& task) { return !task->active(); };
  std::erase_if(timers_, over);
  std::erase_if(transitions_, over);
  timers_this_frame_ = timers_.size();
  transitions_this_frame_ = transitions_.size();
}

void Scheduler::run_frame() {
  run_timers();
  for (size_t i = 0; i < transitions_this_frame_; ++i) {
    TransitionTask& transition = *transitions_[i];
    if (transition.running()) dispatcher_.run("transition", [&] { transition.advance_frame(); });
  }
}

// Counts all timers down before any fires, and fires each at most once a frame. With a period of
// 100 ms, a timer 5 ms late restarts at 95 ms; one 130 ms late restarts at 0 and is due again next
// frame.
void Scheduler::run_timers() {
  std::vector<TimerTask*> due;
  for (size_t i = 0; i < timers_this_frame_; ++i) {
    TimerTask& timer = *timers_[i];
    if (!timer.running()) continue;
    timer.remaining -= frame_time;
    if (timer.remaining <= time_tolerance) due.push_back(&timer);
  }
  std::ranges::stable_sort(due, {}, &TimerTask::remaining);

  for (TimerTask* timer : due) {
    // A callback earlier in this loop may have stopped or paused it.
    if (!timer->running()) continue;
    // Counted before the call, so a timer is already marked as ended during its last callback.
    if (timer->firings_left != forever) timer->ended = --timer->firings_left == 0;
    if (timer->callback) dispatcher_.run("timer", timer->callback);
    // The overshoot is carried over, so that a repeating timer does not drift; a backlog is not.
    timer->remaining = std::max(timer->remaining + timer->period, Millis{});
  }
}

std::vector<std::shared_ptr<const TimerTask>> Scheduler::timers() const {
  std::vector<std::shared_ptr<const TimerTask>> live;
  std::ranges::copy_if(timers_, std::back_inserter(live), is_active);
  return live;
}

int Scheduler::transition_count() const { return static_cast<int>(std::ranges::count_if(transitions_, is_active)); }

}  // namespace quillbee
