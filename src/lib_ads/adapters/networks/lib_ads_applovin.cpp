// AppLovin: started without ids; `sid` is a zone, which a hook may leave out.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

void add_buttons(TestPanel& panel) {
  // One setting divides the panel: the buttons without a zone appear when it is off, the debugger
  // button when it is on.
  const bool max = panel.adapter.context().core.tivoro_settings.applovin_max;
  // Returns before the gap as well, so a skipped button leaves no hole in the panel. The button
  // passes no hook, which tries the case of a missing zone.
  const auto load_without_zone = [&](const std::string& label, const AdAdapter::Operation& load) {
    if (max) return;
    panel.gap();
    panel.operation_button(label, load);
  };

  panel.start_at_origin();
  panel.init_button();
  panel.interstitial_group(panel.params.interstitial_params, "is Interstitial Ready", Info::as_text);
  load_without_zone("Load interstitial NO zone", panel.adapter.load_interstitial);
  panel.rewarded_group(panel.params.rewarded_video_params, "is Rewarded Ready", Info::as_text);
  load_without_zone("Load Rewarded NO zone", panel.adapter.load_rewarded_video);
  if (!max) return;
  panel.gap();
  panel.plugin_button("Mediation Debugger", {"show_mediation_debugger"});
}

// The profile is the whole adapter: no method is overridden, and a cancelled video has a status
// word of its own while the aborted one is ignored.
Profile applovin_profile() {
  // Load, show and readiness check of both formats share this list, so all of them speak of the
  // same zone when given the same hook.
  const std::vector zone{arg::sid_if_any};
  return {
      .provider = "applovin",
      .event = "ApplovinEvent",
      .init = {.call = {"init", {arg::gdpr_consent, arg::gdpr_request}}, .then = {{"set_test_mode", {arg::test_mode}}}},
      .interstitial = {.load = {"load_interstitial", zone},
                       .show = {"show_interstitial", zone},
                       .is_loaded = {"is_interstitial_loaded", zone}},
      .rewarded_video = {.load = {"load_video", zone},
                         .show = {"show_video", zone},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", zone}},
      .statuses = {.interstitial = {.displayed = "displayed"},
                   .video = VideoWords{.aborted = ignored, .cancelled = "show_video_cancelled"}},
      .system = {.heard = false},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_applovin(Context& context) {
  return std::make_unique<NetworkAdapter>(context, applovin_profile());
}

}  // namespace quillbee::lib_ads::adapters
