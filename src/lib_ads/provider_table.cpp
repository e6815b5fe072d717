/*
 * Turns the provider mode into the set of provider keys that the Mediator hands to
 * `parse_settings`. The "config" mode reads the table below by store, while the other known modes
 * have fixed sets that ignore the store.
 */
#include "lib_ads/provider_table.h"

#include "engine/device/plugins.h"

namespace quillbee::lib_ads {
namespace {

constexpr std::string_view lib_ads_config = R"({
  "play": {
    "tivoro": true, "adcolony": true, "admob": true, "applovin": true, "avocarrot": false, "chartboost": false,
    "fyber": false, "inmobi": true, "ironsource": true, "kidoz": true, "mobvista": false, "mytarget": false,
    "onemobile": false, "smaato": false, "startapp": false, "superawesome": true, "unityads": false, "vungle": true
  },
  "amazon": {
    "tivoro": true, "adcolony": true, "admob": true, "applovin": false, "avocarrot": false, "chartboost": false,
    "fyber": false, "inmobi": false, "ironsource": false, "kidoz": false, "mobvista": false, "mytarget": false,
    "onemobile": false, "smaato": false, "startapp": false, "superawesome": false, "unityads": false, "vungle": false
  },
  "itunes": {
    "tivoro": true, "adcolony": false, "admob": true, "applovin": false, "chartboost": false, "inmobi": false,
    "ironsource": false, "kidoz": true, "mobvista": false, "mytarget": true, "superawesome": true, "unityads": true,
    "vungle": false
  }
})";

NameSet carried_by(std::string_view store) {
  // A store without a row gives an empty set. For "amazon" the result is tivoro, adcolony and
  // admob.
  const Json row = Json::parse(lib_ads_config).value(store, Json::object());
  NameSet keys;
  for (const auto& [key, carried] : row.items()) {
    // A key that is false and a key missing from the row come to the same: neither is carried.
    if (carried == true) keys.insert(key);
  }
  return keys;
}

}  // namespace

NameSet provider_modules(std::string_view provider_mode, std::string_view store) {
  if (provider_mode == "config") return carried_by(store);
  if (provider_mode == "fyber") return {"fyber", "admob"};
  if (provider_mode == "appodeal") return {"appodeal", "chartboost"};
  // An unknown or empty mode carries no provider at all.
  return {};
}

}  // namespace quillbee::lib_ads
