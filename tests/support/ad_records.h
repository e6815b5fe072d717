// Mediation settings as the ad-settings service writes them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/device/plugins.h"

namespace quillbee::tests {

inline constexpr const char* ad_settings_path = "/ads/get_settings_v3.php";

// Tests tell hooks apart by their `pid`.
inline Json hook(std::string_view provider, std::string_view pid, std::string_view type = "interstitial",
                 const Json& more = Json::object()) {
  Json record{{"p", provider}, {"pid", pid}, {"ty", type}};
  record.update(more);
  return record;
}

// Valid settings for every store, with the hooks' priorities in the order given unless they have their own.
inline Json settings_with(std::vector<Json> hooks, const Json& more = Json::object()) {
  int priority = 0;
  for (Json& each : hooks) each.emplace("pr", ++priority);
  Json record{{"a", "quillbee4"}, {"uh", "12"}, {"h", "change_scene"}, {"tba", "45"}};
  for (const char* store : {"play", "amazon", "itunes", "windows"}) record["s"][store] = hooks;
  record.update(more);
  return record;
}

}  // namespace quillbee::tests
