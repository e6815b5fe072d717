// onemobile: `pid` is the site id and `sid` the placement name.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// No rewarded or video buttons appear, since the profile has no calls for those formats.
void add_buttons(TestPanel& panel) {
  panel.dump_params();
  panel.init_button(panel.params.interstitial_params);
  panel.banner_group(panel.params.banner_params);
  panel.interstitial_group(panel.params.interstitial_params);
}

// `Statuses` has video words by default, so `nullopt` is needed to make reports of the type
// "rewardedVideo" come to nothing. The latch waits for an `init` with the site id, and each load
// passes that id again before the placement name.
Profile onemobile_profile() {
  return {
      .provider = "onemobile",
      .event = "OnemobileEvent",
      .layers = android_only,
      .init = {.call = {"init", {arg::pid}}, .latch = Latch::with_ids},
      .banner = {.load = {"load_banner", {arg::pid, arg::sid, arg::y_align, arg::size}}},
      .interstitial = {.load = {"load_interstitial", {arg::pid, arg::sid}}, .show = {"show_interstitial"}},
      .statuses = {.video = std::nullopt, .banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_onemobile(Context& context) {
  return std::make_unique<NetworkAdapter>(context, onemobile_profile());
}

}  // namespace quillbee::lib_ads::adapters
