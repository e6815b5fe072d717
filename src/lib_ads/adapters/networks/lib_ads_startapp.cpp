// StartApp: `pid` is the app id. Loads and shows take no ids.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The app id comes from the settings and not from the panel's own parameters. The empty parameters
// for the other groups are enough, because no load or show reads an id.
void add_buttons(TestPanel& panel) {
  panel.init_button(InitParams{.pid = panel.adapter.context().core.tivoro_settings.startapp_test_app_id});
  panel.banner_group();
  panel.interstitial_group({}, "Interstitial ready");
  panel.rewarded_group({});
}

// With the default latch, a first `init` without the app id leaves the network unstarted for the
// run. Both full-screen formats can be queried for readiness, but only rewarded videos wait for it
// before showing.
Profile startapp_profile() {
  return {
      .provider = "startapp",
      .event = "StartAppEvent",
      .layers = android_only,
      .init = {.call = {"init", {arg::pid}}},
      .banner = {.load = {"load_banner", {arg::y_align}}},
      .interstitial = {.load = {"load_interstitial"},
                       .show = {"show_interstitial"},
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.load = {"load_video"},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .statuses = {.banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_startapp(Context& context) {
  return std::make_unique<NetworkAdapter>(context, startapp_profile());
}

}  // namespace quillbee::lib_ads::adapters
