#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/event_bus.h"
#include "engine/events.h"
#include "engine/lifetime.h"
#include "engine/scheduler.h"

namespace quillbee {

class Engine;
class Node;

// Whatever has state that callbacks touch: every node, and every module that lives for the run.
// Nothing started here calls back once the owner is gone, which is what makes capturing `this` safe.
class Owner {
 public:
  explicit Owner(Engine& engine);
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  Engine& engine() const { return engine_; }
  bool alive() const { return lifetime_.alive(); }
  const Lifetime& lifetime() const { return lifetime_; }

  // Calls back once; 0 ms means the next frame.
  Timer after(Millis delay, Callback callback);
  // Calls back after each period, at most once a frame.
  Timer every(Millis period, Callback callback, int times = forever);
  // Ends without `on_complete` when it is cancelled or the target is destroyed.
  Transition animate(Node& target, Tween tween, Callback on_complete = {});

  // The same, kept under a name. One that still runs under that name is not cancelled: it runs on unnamed.
  Timer after(std::string_view name, Millis delay, Callback callback);
  Timer every(std::string_view name, Millis period, Callback callback, int times = forever);
  Transition animate(std::string_view name, Node& target, Tween tween, Callback on_complete = {});

  // An empty handle when nothing was kept under the name.
  Timer timer(std::string_view name) const;
  Transition transition(std::string_view name) const;
  void cancel_timer(std::string_view name) const { timer(name).cancel(); }
  void cancel_transition(std::string_view name) const { transition(name).cancel(); }
  // Pauses or resumes every timer and transition that this owner has running.
  void set_tasks_paused(bool paused);

  // The handler takes `const E&`. If it answers true, later listeners do not get the event.
  template <Event E>
  Listener listen(auto handler, std::source_location origin = std::source_location::current()) {
    return event_bus().listen<E>(lifetime_, std::move(handler), origin);
  }
  Listener each_frame(Callback callback, std::source_location origin = std::source_location::current());

  // Wraps a callback that is handed to something longer-lived: it does nothing once this owner is gone.
  auto guarded(auto callback) const {
    return [lifetime = lifetime_, callback = std::move(callback)](auto&&... arguments) {
      if (lifetime.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 protected:
  // Silences all of this owner's callbacks, ahead of its destructor.
  void end_life();

 private:
  EventBus& event_bus() const;

  Engine& engine_;
  Lifetime lifetime_;
  std::map<std::string, Timer, std::less<>> timers_;
  std::map<std::string, Transition, std::less<>> transitions_;
};

}  // namespace quillbee
