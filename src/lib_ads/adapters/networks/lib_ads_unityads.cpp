// Unity Ads: `pid` is the game id and `sid` the placement id. Its only interstitials are skippable videos.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// `api_debug` lives in the profile's button function, which lets the switch remember its position
// between fillings of the panel.
void add_buttons(TestPanel& panel, bool& api_debug) {
  panel.init_button(panel.params.video_params);
  panel.gap();
  panel.format_buttons(Format::skippable_video, {"Load video", "Show video", "is Video Ready"},
                       panel.params.video_params);
  panel.rewarded_group(panel.params.rewarded_video_params, "is Rewarded Ready");
  panel.gap();
  panel.switch_button("Enable API debug", "Disable API debug", api_debug, {"SetDebugMode", {arg::debug}});
}

// An `init` without ids is neither latched nor reported, yet loads and shows stopped by a missing
// id are reported. Skippable videos use the interstitial words, where "finished" stands for
// closed: that report comes to "interstitial_closed". Rewarded videos have no closed word, so
// their last outcome is the end of playback, successful for "show_video_finished" and failed for
// "show_video_aborted". Both formats wait until loaded before they show.
Profile unityads_profile() {
  // The same placement id goes to load, show and query, so readiness is asked about the placement
  // that will be shown.
  const std::vector placement{arg::sid};
  return {
      .provider = "unityads",
      .event = "UnityAdsEvent",
      .set_debug_mode = {"SetDebugMode", {arg::debug, arg::no}},
      .init = {.call = {"init", {arg::pid, arg::test_mode, arg::gdpr_consent, arg::gdpr_request}},
               .latch = Latch::with_ids,
               .reported_without_ids = false,
               .listens_without_plugin = false},
      .skippable_video = {.load = {"load_skippable_video", placement},
                          .show = {"show_skippable_video", placement},
                          .shows = Show::when_loaded,
                          .is_loaded = {"is_skippable_video_loaded", placement}},
      .rewarded_video = {.load = {"load_video", placement},
                         .show = {"show_video", placement},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", placement}},
      .without_ids = WithoutIds::all_reported,
      .statuses = {.interstitial =
                       {.displayed = "displayed", .closed = "finished", .clicked = ignored, .noads_has_info = false},
                   .video = VideoWords{.error = ignored, .clicked = ignored}},
      .system = {.heard = false},
      .buttons = [api_debug = false](TestPanel& panel) mutable { add_buttons(panel, api_debug); },
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_unityads(Context& context) {
  return std::make_unique<NetworkAdapter>(context, unityads_profile());
}

}  // namespace quillbee::lib_ads::adapters
