// Avocarrot: started without ids; `pid` is the placement id.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The test ids come from the settings instead of the panel's parameters.
void add_buttons(TestPanel& panel) {
  const core::Settings& settings = panel.adapter.context().core.tivoro_settings;
  // Serves the init button and the interstitial group alike. Init sends only the test mode, so the
  // placement id does not reach that call.
  const Hook interstitial{.pid = settings.avocarrot_test_interstitial_id};

  panel.init_button(interstitial);
  panel.banner_group({.pid = settings.avocarrot_test_banner_id, .yAlign = "top", .size = "small"});
  panel.interstitial_group(interstitial);
  panel.rewarded_group({.pid = settings.avocarrot_test_rewarded_id});
  panel.test_devices_group();
}

// Shows are guarded by `is_interstitial_ready` and `is_video_ready`, which answer directly. The
// refresh uses another function, `is_video_loaded`, whose answer comes later, so the two names
// must not be merged.
Profile avocarrot_profile() {
  return {
      .provider = "avocarrot",
      .event = "AvocarrotEvent",
      .layers = android_only,
      .init = {.call = {"init", {arg::test_mode}}},
      .banner = {.load = {"load_banner", {arg::pid, arg::y_align, arg::size}}},
      .interstitial = {.load = {"load_interstitial", {arg::pid}},
                       .show = {"show_interstitial"},
                       .shows = Show::when_loaded,
                       .is_loaded = {"is_interstitial_ready"}},
      .rewarded_video = {.load = {"load_video", {arg::pid}},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_ready"}},
      .refresh_readiness = {.name = "is_video_loaded", .answers_later = true},
      .statuses = {.interstitial = {.displayed = "displayed"},
                   .video = VideoWords{.error = ignored},
                   .banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

// The plain NetworkAdapter suffices, because this network departs from the common behaviour only
// in its calls, its status words and its platform, and the profile holds all three.
std::unique_ptr<AdAdapter> lib_ads_avocarrot(Context& context) {
  return std::make_unique<NetworkAdapter>(context, avocarrot_profile());
}

}  // namespace quillbee::lib_ads::adapters
