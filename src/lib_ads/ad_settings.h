// The mediation settings: which networks serve which units, in which order and how often.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib_ads/ad_adapter.h"
#include "lib_ads/provider_table.h"

namespace quillbee::lib_ads {

// Whose settings are wanted.
struct AppInStore {
  std::string app;
  std::string store;
};

// Whether a record holds settings for the app in that store. Turns each `pr` of the store into a number.
bool validate_settings(Json& record, const AppInStore& wanted);

// What the running store needs of a settings record.
struct AdSettings {
  AdSettings() = default;
  AdSettings(Json record, const AppInStore& wanted);

  bool valid = false;
  Millis refresh_interval{};          // `uh`
  Millis min_time_between_ads = 60s;  // `tba`
  NameSet hook_names;                 // `h`: the places of the game at which interstitials may show
  bool is_eu = false;
  std::string version = "0";
  std::vector<Json> hooks;  // as stored, before any remap or drop
};

// What the build is willing to serve.
struct Admission {
  NameSet provider_modules;
  bool showAds = false;
  bool show_rewarded = false;
  bool banners_disabled = false;
};

struct ProviderStart {
  std::string provider;
  InitParams init_params;
};

// The settings as they apply to this build. Both lists are in the order of the settings.
struct Plan {
  NameSet hook_names;  // empty when interstitials are disabled
  std::vector<Hook> hooks;
  std::vector<ProviderStart> providers;

  std::vector<Hook> hooks_of(Unit unit) const;
};

// Remaps the legacy provider keys and drops the hooks that are not admitted.
Plan parse_settings(const AdSettings& settings, const Admission& admission);

}  // namespace quillbee::lib_ads
