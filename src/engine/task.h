#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/clock.h"
#include "engine/lifetime.h"

namespace quillbee {

using Callback = std::function<void()>;

// Something that will call back later: a timer, a transition, a listener, a request, an alert.
struct Task {
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  virtual bool active() const { return !ended && owner.alive(); }
  bool running() const { return active() && !paused; }

  Lifetime owner;
  bool ended = false;
  bool paused = false;
};

// Controls a task. An empty handle, or one whose task is over, does nothing; dropping one cancels nothing.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  // True until the task has made its last call, is cancelled or has lost its owner.
  bool active() const;
  // The task's callback does not run after this.
  void cancel() const;
  void pause() const;
  void resume() const;

 protected:
  std::shared_ptr<Task> task() const { return task_.lock(); }

 private:
  std::weak_ptr<Task> task_;
};

class Timer : public Handle {
 public:
  using Handle::Handle;

  // The wait that follows each firing from now on; set from the timer's own callback, the next one.
  void set_period(Millis period) const;
};

using Transition = Handle;
using Listener = Handle;

}  // namespace quillbee
