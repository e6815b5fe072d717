#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio.h"
#include "engine/device/plugins.h"
#include "engine/device/system.h"

namespace quillbee::simulator {

struct SceneBuilt {
  std::string name;
};

struct UrlOpened {
  std::string url;
};

struct HttpRequested {
  std::string url;  // as it goes out
};

struct PluginCalled {
  std::string plugin;
  std::string call;
  std::vector<Json> args;
};

struct QuitRequested {};

using Happening = std::variant<SceneBuilt, SoundEvent, Alert, UrlOpened, HttpRequested, PluginCalled,
                               UnhandledErrorEvent, ResourceMissingEvent, QuitRequested>;

struct LoggedEvent {
  Millis time;
  Happening what;
};

// What the game has done that can be seen from outside.
class EventLog {
 public:
  explicit EventLog(std::function<Millis()> now) : now_(std::move(now)) {}

  void add(Happening what) { entries_.push_back({now_(), std::move(what)}); }
  // Oldest first; the log is empty afterwards.
  std::vector<LoggedEvent> take() { return std::exchange(entries_, {}); }
  void clear() { entries_.clear(); }

  // Those of one kind, which stay in the log.
  template <typename Kind>
  std::vector<Kind> all() const {
    std::vector<Kind> found;
    for (const LoggedEvent& entry : entries_) {
      if (const auto* event = std::get_if<Kind>(&entry.what)) found.push_back(*event);
    }
    return found;
  }

 private:
  std::function<Millis()> now_;
  std::vector<LoggedEvent> entries_;
};

}  // namespace quillbee::simulator
