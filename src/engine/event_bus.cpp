/*
 * Keeps a list of subscriptions per event name and walks it when that event is sent. `listen`
 * stores a typed handler through `add`, and `dispatch` passes the event's address to `deliver`, so
 * the shared name is what makes the cast back valid. Ended subscriptions stay listed until the
 * next `add` under their name, so both walks test each entry.
 */
#include "engine/event_bus.h"

namespace quillbee {

Listener EventBus::add(std::string_view name, Lifetime owner, Call call, std::source_location origin) {
  auto& list = subscriptions_[name];
  std::erase_if(list, [](const auto& subscription) { return !subscription->active(); });
  const auto& subscription = list.emplace_back(std::make_shared<Subscription>());
  subscription->owner = std::move(owner);
  subscription->call = std::move(call);
  subscription->origin = origin;
  return Listener(subscription);
}

bool EventBus::deliver(std::string_view name, const void* event) {
  const auto found = subscriptions_.find(name);
  if (found == subscriptions_.end()) return false;

  bool handled = false;
  dispatcher_.run(name, [&] {
    const auto listeners = found->second;  // a copy: they may add and remove listeners
    for (const auto& subscription : listeners) {
      // Tested right before the call, since an earlier listener may have ended this subscription
      // while the copy still holds it.
      if (subscription->running()) dispatcher_.run(name, [&] { handled = subscription->call(event); });
      if (handled) return;
    }
  });
  return handled;
}

EventBus::Directory EventBus::directory() const {
  Directory directory;
  for (const auto& [name, list] : subscriptions_) {
    for (const auto& subscription : list) {
      if (subscription->active()) directory[name].push_back(subscription->origin);
    }
  }
  return directory;
}

int EventBus::listener_count() const {
  size_t count = 0;
  for (const auto& [name, origins] : directory()) count += origins.size();
  return static_cast<int>(count);
}

}  // namespace quillbee
