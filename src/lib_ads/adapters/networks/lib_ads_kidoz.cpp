// Kidoz: `pid` is the publisher id and `sid` the security token. It shows banners and panels only of its own accord.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The buttons pass no parameters for loads and shows, because those calls take no arguments in the
// profile.
void add_buttons(TestPanel& panel) {
  panel.init_button(panel.params.init_params, "Kidoz Init");
  panel.gap(TestPanel::step / 2);
  panel.format_buttons(Format::interstitial, {"Load interstitial", "Show interstitial", "Interstitial ready"});
  panel.gap(TestPanel::step / 2);
  panel.format_buttons(Format::rewarded_video, {"Load Rewarded", "Show Rewarded", "is Rewarded Ready"});
}

// The latch is left at its default, so a first `init` without both ids leaves Kidoz unstarted for
// the run, and gives no analytics action either. Banner and panel words are listed although there
// is no banner load call, so that what Kidoz shows by itself is still translated. In a video,
// "reward" means finished and ends playback with success. Error and aborted words are ignored, so
// a video closed before the reward comes only to `closed`. Interstitials show at once, while
// rewarded videos wait until loaded.
Profile kidoz_profile() {
  return {
      .provider = "kidoz",
      .event = "KidozEvent",
      .checks_provider = false,
      .init = {.call = {"init", {arg::pid, arg::sid}}, .reported_without_ids = false},
      .interstitial = {.load = {"load_interstitial"},
                       .show = {"show_interstitial"},
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.load = {"load_video"},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .statuses =
          {.interstitial = {.noads = "failed", .displayed = "displayed", .clicked = ignored, .noads_has_info = false},
           .video = VideoWords{.noads = "failed",
                               .displayed = "displayed",
                               .finished = "reward",
                               .error = ignored,
                               .aborted = ignored,
                               .closed = "closed",
                               .clicked = ignored},
           .banner = BannerWords{.noads = "failed", .clicked = ignored},
           .panel = PanelWords{.loaded = "loaded", .noads = "failed", .displayed = "displayed", .closed = "closed"}},
      .system = {.heard = false},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_kidoz(Context& context) {
  // The plain adapter is enough here, since the profile holds all that differs.
  return std::make_unique<NetworkAdapter>(context, kidoz_profile());
}

}  // namespace quillbee::lib_ads::adapters
