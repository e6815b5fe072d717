#pragma once

#include <memory>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/task.h"
#include "engine/tween.h"

namespace quillbee {

class Node;

inline constexpr int forever = -1;

struct TimerTask : Task {
  Callback callback;
  Millis period{};
  Millis remaining{};
  int firings_left = 1;  // or `forever`
};

class TransitionTask;

// Runs the timers and transitions that owners start. Each begins to count on the frame after its start.
class Scheduler {
 public:
  explicit Scheduler(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  Timer start_timer(Lifetime owner, Millis period, int firings, Callback callback);
  Transition start_transition(Lifetime owner, Node& target, Tween tween, Callback on_complete);
  // Pauses or resumes all that the owner has running.
  void set_paused(const Lifetime& owner, bool paused);

  // Closes the list of what this frame runs.
  void begin_frame();
  // Timers first, the most overdue leading; then transitions, oldest first, so that the newest wins.
  void run_frame();

  std::vector<std::shared_ptr<const TimerTask>> timers() const;
  int transition_count() const;

 private:
  void run_timers();

  Dispatcher& dispatcher_;
  std::vector<std::shared_ptr<TimerTask>> timers_;
  std::vector<std::shared_ptr<TransitionTask>> transitions_;
  size_t timers_this_frame_ = 0;
  size_t transitions_this_frame_ = 0;
};

}  // namespace quillbee
