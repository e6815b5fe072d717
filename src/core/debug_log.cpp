/*
 * Writes debug output to the platform's log, either as tagged lines or as an indented dump of a
 * value. A logger holds only the context's address, a tag and a style, and looks up the setting
 * and the clock at each call, so a change of `debug` takes effect at once.
 */
#include "core/debug_log.h"

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr const char* indent = "    ";

void print_members(System& system, const Json& table, const std::string& prefix) {
  int position = 0;
  for (const auto& [name, value] : table.items()) {
    // Array members are numbered from 1, so the first of them is printed as [1].
    const std::string key = table.is_array() ? std::to_string(++position) : name;
    system.log(fmt::format("{}[{}] => {}", prefix, key, value.is_structured() ? "{" : to_text(value)));
    if (!value.is_structured()) continue;
    // Each level adds four spaces, and the closing brace returns to the parent's prefix. A member
    // "a" holding "b" = 1 prints "[a] => {", then "[b] => 1" indented, then "}".
    print_members(system, value, prefix + indent);
    system.log(prefix + "}");
  }
}

}  // namespace

bool DebugLog::enabled() const { return context_->tivoro_settings.debug; }

void DebugLog::debug_log_line(std::string_view message) const {
  if (!enabled()) return;
  System& system = context_->engine.system;
  const auto now = context_->engine.clock.wall().count();
  switch (style_) {
    case Style::standard: system.log(fmt::format("{} ({}): {}", tag_, now, message)); break;
    case Style::hub_scene: system.log(fmt::format("{}({}): {}", tag_, now, message)); break;
    case Style::ward_step: system.log(fmt::format("{}: ({}): {}", tag_, now, message)); break;
    case Style::untimed: system.log(fmt::format("{}: {}", tag_, message)); break;
  }
}

void print_r(const Context& context, const Json& value, std::string_view prefix) {
  if (!context.tivoro_settings.debug) return;
  const std::string line_prefix = prefix.empty() ? "" : std::string(prefix) + indent;
  if (value.is_structured()) {
    print_members(context.engine.system, value, line_prefix);
  } else {
    context.engine.system.log(line_prefix + to_text(value));
  }
}

}  // namespace quillbee::core
