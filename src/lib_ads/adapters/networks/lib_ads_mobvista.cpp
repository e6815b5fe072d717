// Mobvista: `pid` is the app id, `sid` the unit id and `tid` the reward id. The app key is in the settings.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Goes second in `init`, right after the app id. The order matters because the arguments have no
// names.
constexpr Argument app_key = arg::setting<&core::Settings::mobvista_app_key>;

// Only the video buttons take `video_params`. The interstitial and rewarded groups each have
// parameters of their own, so the three can be tried with different unit ids.
void add_buttons(TestPanel& panel) {
  panel.dump_params();
  panel.init_button(panel.params.interstitial_params);
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial Ready");
  panel.gap();
  panel.format_buttons(Format::skippable_video, {"Load Video", "Show Video", "Video Ready"}, panel.params.video_params);
  panel.rewarded_group(panel.params.rewarded_video_params);
}

// Skippable videos report under the type "interstitial" and share its unit, so `reported_as` gives
// their analytics actions a stem of their own. Showing a rewarded video passes the reward id
// before the unit id, whereas its load and readiness query take the unit id alone.
Profile mobvista_profile() {
  return {
      .provider = "mobvista",
      .event = "MobvistaEvent",
      .init = {.call = {"init", {arg::pid, app_key, arg::gdpr_consent, arg::gdpr_request}}},
      .interstitial = {.load = {"load_interstitial", {arg::sid}},
                       .show = {"show_interstitial"},
                       .is_loaded = {"is_interstitial_loaded"}},
      .skippable_video = {.load = {"load_skippable_video", {arg::sid}},
                          .show = {"show_skippable_video"},
                          .is_loaded = {"is_skippable_video_loaded"},
                          .reported_as = "video"},
      .rewarded_video = {.load = {"load_video", {arg::sid}},
                         .show = {"show_video", {arg::tid, arg::sid}},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", {arg::sid}}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_mobvista(Context& context) {
  return std::make_unique<NetworkAdapter>(context, mobvista_profile());
}

}  // namespace quillbee::lib_ads::adapters
