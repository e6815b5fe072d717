// The bridge to native plug-ins. Values cross it as JSON, where null is "absent": not "" and not false.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quillbee {

using Json = nlohmann::json;

// What a plug-in reports, on a later turn of the loop than the call that caused it.
struct PluginEvent {
  static constexpr std::string_view event_name = "plugin";

  std::string name;  // such as "AdmobEvent"
  Json fields;       // an object, with "name" among them; any member may be absent or of any type
};

class Plugin {
 public:
  virtual ~Plugin() = default;

  virtual bool offers(std::string_view call) const = 0;
  virtual Json invoke(std::string_view call, const std::vector<Json>& arguments) = 0;

  // With positional arguments; null when the call has no result.
  Json call(std::string_view name, const auto&... arguments) { return invoke(name, {to_value(arguments)...}); }

 private:
  static Json to_value(const auto& value) {
    if constexpr (requires { value.has_value(); }) {
      return value ? Json(*value) : Json();
    } else {
      return Json(value);
    }
  }
};

class Plugins {
 public:
  virtual ~Plugins() = default;

  // By its full name; null when the device lacks it. A plug-in lasts for the run.
  virtual Plugin* find(std::string_view name) = 0;
  // What the plug-ins have reported since the last call. Called once a frame.
  virtual std::vector<PluginEvent> take_events() = 0;
};

}  // namespace quillbee
