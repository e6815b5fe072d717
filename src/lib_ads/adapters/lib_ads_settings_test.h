// The ids with which the developer test panels try each network.
#pragma once

#include <optional>
#include <string_view>

#include "core/settings.h"
#include "lib_ads/ad_adapter.h"

namespace quillbee::lib_ads::adapters {

// One network's records in one store. A record that it lacks is empty, so a load that needs an id does nothing.
struct TestParams {
  InitParams init_params;
  Hook banner_params;
  Hook interstitial_params;
  Hook interstitial_params_i;  // with a picture
  Hook interstitial_params_v;  // with a video
  Hook video_params;           // a skippable video
  Hook rewarded_video_params;
  Hook native_ad_params;
  // A panel has buttons for these only when they are there.
  std::optional<Hook> interstitial_params_2;
  std::optional<Hook> rewarded_video_params_2;

  // The ids of the records, for the debug output.
  Json listing() const;
};

// Empty for an edition outside the stores, and for a network without an entry.
TestParams lib_ads_settings_test(core::Target store, std::string_view provider);

}  // namespace quillbee::lib_ads::adapters
