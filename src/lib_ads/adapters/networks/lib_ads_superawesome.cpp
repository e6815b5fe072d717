// SuperAwesome: started without ids; `pid` is the placement id.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The network's gate is only ever switched on: with the game's own gate off, the call is left out.
constexpr Argument parental_gate_on{
    .value = [](const Context& context,
                const Hook&) { return context.core.tivoro_settings.parental_gate ? Json(true) : Json(); },
    .required = true};

// `webview_check` refers to the flag held in the profile's button function, so its state outlasts
// a single filling of the panel.
void add_buttons(TestPanel& panel, bool& webview_check) {
  panel.start_at_origin();
  panel.init_button(panel.params.interstitial_params);
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial ready");
  panel.gap();
  panel.format_buttons(Format::skippable_video, {"Load video", "Show video", "Video ready"}, panel.params.video_params);
  panel.rewarded_group(panel.params.rewarded_video_params);
  panel.gap();
  // These two buttons send fixed values and so can also switch the gate off, which the start
  // sequence does not do.
  panel.plugin_button("Parental gate ON", {"set_parental_gate_mode", {arg::yes}});
  panel.plugin_button("Parental gate OFF", {"set_parental_gate_mode", {arg::no}});
  panel.plugin_button("Test mode ON", {"set_test_mode", {arg::yes}});
  panel.plugin_button("Test mode OFF", {"set_test_mode", {arg::no}});
  panel.gap();
  panel.plugin_button("Check webview", {"check_webview"});
  panel.switch_button("Enable webview check", "Disable webview check", webview_check, {"set_webview_check"});
}

// `init` takes no ids, and the calls in `then` follow it in order: test mode first, then the gate.
// With `parental_gate` false, only the test mode call is made. A step stopped by a missing
// placement id gives no analytics action. The aborted word is ignored for videos, so one left
// early comes to `closed` without a failed end of playback. Interstitials and skippable videos
// share the word "displayed", while rewarded videos keep the default one.
Profile superawesome_profile() {
  // Copied into all nine load, show and readiness calls, so that each names the placement it
  // concerns. A change here changes every one of them.
  const std::vector placement{arg::pid};
  return {
      .provider = "superawesome",
      .event = "SuperawesomeEvent",
      .init = {.call = {"init"},
               .then = {{"set_test_mode", {arg::test_mode}}, {"set_parental_gate_mode", {parental_gate_on}}}},
      .interstitial = {.load = {"load_interstitial", placement},
                       .show = {"show_interstitial", placement},
                       .is_loaded = {"is_interstitial_loaded", placement}},
      .skippable_video = {.load = {"load_skippable_video", placement},
                          .show = {"show_skippable_video", placement},
                          .is_loaded = {"is_skippable_video_loaded", placement}},
      .rewarded_video = {.load = {"load_video", placement},
                         .show = {"show_video", placement},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", placement}},
      .without_ids = WithoutIds::none_reported,
      .statuses = {.interstitial = {.displayed = "displayed"},
                   .video = VideoWords{.aborted = ignored, .closed = "closed"}},
      .system = {.heard = false},
      .buttons = [webview_check = false](TestPanel& panel) mutable { add_buttons(panel, webview_check); },
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_superawesome(Context& context) {
  return std::make_unique<NetworkAdapter>(context, superawesome_profile());
}

}  // namespace quillbee::lib_ads::adapters
