/*
 * Ties timers, transitions and listeners to the life of the owner that starts them, by handing its
 * lifetime to the scheduler or the event bus. The named forms start a task through the unnamed
 * ones and keep the returned handle in a map for later lookup.
 */
#include "engine/owner.h"

#include "engine/engine.h"

namespace quillbee {
namespace {

template <typename Map>
typename Map::mapped_type find_or_empty(const Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

// Copies of lifetime_ share this one state, so they can still read it after the owner's memory is
// gone.
Owner::Owner(Engine& engine) : engine_(engine) {
  lifetime_.state_ = std::make_shared<Lifetime::State>(Lifetime::State::alive);
}

Owner::~Owner() { *lifetime_.state_ = Lifetime::State::freed; }

// From here alive() is false while in_memory() stays true, so a Ref can still be followed until
// the destructor marks the state freed.
void Owner::end_life() { *lifetime_.state_ = Lifetime::State::ended; }

Timer Owner::after(Millis delay, Callback callback) { return every(delay, std::move(callback), 1); }

Timer Owner::every(Millis period, Callback callback, int times) {
  return engine_.scheduler.start_timer(lifetime_, period, times, std::move(callback));
}

Transition Owner::animate(Node& target, Tween tween, Callback on_complete) {
  return engine_.scheduler.start_transition(lifetime_, target, std::move(tween), std::move(on_complete));
}

Timer Owner::after(std::string_view name, Millis delay, Callback callback) {
  return every(name, delay, std::move(callback), 1);
}

Timer Owner::every(std::string_view name, Millis period, Callback callback, int times) {
  return timers_[std::string(name)] = every(period, std::move(callback), times);
}

Transition Owner::animate(std::string_view name, Node& target, Tween tween, Callback on_complete) {
  return transitions_[std::string(name)] = animate(target, std::move(tween), std::move(on_complete));
}

// The map's transparent comparison finds the name without building a string.
Timer Owner::timer(std::string_view name) const { return find_or_empty(timers_, name); }

Transition Owner::transition(std::string_view name) const { return find_or_empty(transitions_, name); }

void Owner::set_tasks_paused(bool paused) { engine_.scheduler.set_paused(lifetime_, paused); }

// The wrapper returns nothing, so it cannot stop the event for later listeners. Passing origin on
// keeps the caller's location instead of this one.
Listener Owner::each_frame(Callback callback, std::source_location origin) {
  return listen<FrameEvent>([callback = std::move(callback)](const FrameEvent&) { callback(); }, origin);
}

EventBus& Owner::event_bus() const { return engine_.events; }

}  // namespace quillbee
