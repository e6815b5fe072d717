// Fyber: `pid` is the app id and `sid` the security token. Loads and shows take no ids.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Loads and shows need no ids here, so only the init button is given any, and those come from the
// settings.
void add_buttons(TestPanel& panel) {
  const core::Settings& settings = panel.adapter.context().core.tivoro_settings;
  panel.init_button(InitParams{.pid = settings.fyber_test_app_id, .sid = settings.fyber_test_security_token});
  panel.banner_group();
  panel.interstitial_group({});
  panel.gap();
  panel.format_buttons(Format::rewarded_video, {"Load rewarded", "Show rewarded", "Rewarded ready"});
}

// iOS and Windows go through the library. The only change for that route is the banner load, which
// is called `create_banner` there. Neither full-screen format names a readiness call.
// Interstitials use longer words for closed, clicked and error, such as
// "show_interstitial_closed", and clicks on videos are ignored.
Profile fyber_profile() {
  return {
      .provider = "fyber",
      .event = "FyberEvent",
      .dump_label = "FYBER NATIVE ADS EVENT:",
      .layers = {.ios = Route::library, .windows = Route::library, .library_member = "Fyber"},
      .init = {.call = {"init", {arg::pid, arg::sid}}, .reported_without_ids = false},
      .banner = {.load = {"load_banner", {arg::y_align, arg::orientation}},
                 .destroys = true,
                 .destroy_debug_line = "destroy_fyber_banner"},
      .interstitial = {.load = {"load_interstitial"}, .show = {"show_interstitial"}},
      .rewarded_video = {.load = {"load_video"}, .show = {"show_video"}},
      .statuses = {.interstitial = {.displayed = "displayed",
                                    .closed = "show_interstitial_closed",
                                    .clicked = "show_interstitial_clicked",
                                    .error = "show_interstitial_error"},
                   .video = VideoWords{.clicked = ignored},
                   .banner = BannerWords{}},
      .system = {.destroys_banner = true},
      .through_library = [](Profile& fyber) { fyber.banner.load.name = "create_banner"; },
      .buttons = add_buttons,
  };
}

}  // namespace

// No subclass is needed, as even the difference between plug-in and library fits into the
// profile's through_library function.
std::unique_ptr<AdAdapter> lib_ads_fyber(Context& context) {
  return std::make_unique<NetworkAdapter>(context, fyber_profile());
}

}  // namespace quillbee::lib_ads::adapters
