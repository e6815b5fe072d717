#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/device/plugins.h"

namespace quillbee::core {

struct Context;

// A module's voice in the platform's log: `log_("loaded {} icons", count)`. It is silent, and formats nothing,
// unless the setting `debug` is on.
class DebugLog {
 public:
  enum class Style {
    standard,   // TAG (1700000000): message
    hub_scene,  // TAG(1700000000): message
    ward_step,  // tag: (1700000000): message
    untimed,    // TAG: message
  };

  DebugLog(const Context& context, std::string tag, Style style = Style::standard)
      : context_(&context), tag_(std::move(tag)), style_(style) {}

  bool enabled() const;

  template <typename... Arguments>
  void operator()(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
    if (enabled()) debug_log_line(fmt::format(format, std::forward<Arguments>(arguments)...));
  }
  // For a message that is ready as it is.
  void debug_log_line(std::string_view message) const;

 private:
  const Context* context_;
  std::string tag_;
  Style style_;
};

// Dumps a value to the log, one line for each member, while `debug` is on.
void print_r(const Context& context, const Json& value, std::string_view prefix = {});

}  // namespace quillbee::core
