#pragma once

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/dispatcher.h"
#include "engine/task.h"

namespace quillbee {

// An event is any struct that names itself: `static constexpr std::string_view event_name = "...";`.
// No two types may share a name.
template <typename T>
concept Event = requires {
  std::string_view{T::event_name};
};

// The runtime object: carries events from anyone to anyone, at once and re-entrantly.
class EventBus {
 public:
  // For each event that has listeners, where in the code each was registered.
  using Directory = std::map<std::string_view, std::vector<std::source_location>>;

  explicit EventBus(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}

  // Owners reach this through `Owner::listen`.
  template <Event E, typename Handler>
  Listener listen(Lifetime owner, Handler handler, std::source_location origin) {
    auto call = [handler = std::move(handler)](const void* event) mutable {
      if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const E&>>) {
        handler(*static_cast<const E*>(event));
        return false;
      } else {
        return handler(*static_cast<const E*>(event));
      }
    };
    return add(E::event_name, std::move(owner), std::move(call), origin);
  }

  // Calls the listeners in order of registration until one answers true, and tells whether one did.
  // A listener added meanwhile hears the next event.
  template <Event E>
  bool dispatch(const E& event) {
    return deliver(E::event_name, &event);
  }

  Directory directory() const;
  int listener_count() const;

 private:
  using Call = std::function<bool(const void*)>;
  struct Subscription : Task {
    Call call;
    std::source_location origin;
  };

  Listener add(std::string_view name, Lifetime owner, Call call, std::source_location origin);
  bool deliver(std::string_view name, const void* event);

  Dispatcher& dispatcher_;
  std::map<std::string_view, std::vector<std::shared_ptr<Subscription>>> subscriptions_;
};

}  // namespace quillbee
