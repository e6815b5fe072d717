#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/debug_log.h"
#include "engine/device/plugins.h"

namespace quillbee::core {

// Reports to whichever analytics plug-ins were started. Only editions with advertising report anything:
// elsewhere the `log...` functions do nothing and answer false.
class Analytics {
 public:
  explicit Analytics(const Context& context) : context_(context), log_(context, "UTILS") {}

  // Each answers whether its plug-in runs.
  bool init_google_analytics();
  bool init_firebase_analytics();
  bool init_gameanalytics(bool follow_scene_manager = true);

  // An event with the one parameter `action` = `label`. The category "errors" makes it an error report.
  bool logEvent(std::string_view category, std::string_view action, std::optional<std::string_view> label) const;
  // An event with the members of an object as its parameters.
  bool logEvent(std::string_view category, const Json& parameters) const;
  bool logScreen(std::string_view screen_name) const;
  // A GameAnalytics event, which needs an "event_id".
  bool log(const Json& event, std::string_view category = "design") const;

 private:
  bool begin_event(std::string_view category, std::string_view action, std::optional<std::string_view> label) const;
  std::string firebase_prep_string(std::string_view text, size_t limit) const;

  const Context& context_;
  DebugLog log_;
  Plugin* google_analytics_ = nullptr;
  Plugin* firebase_ = nullptr;
  Plugin* gameanalytics_ = nullptr;
};

}  // namespace quillbee::core
