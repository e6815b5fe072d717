// Huawei Ads: started without ids; `pid` is the ad slot id.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Without a word it clears the rating.
void add_rating_button(TestPanel& panel, const std::string& label, const std::optional<std::string>& word) {
  // The word is copied into the lambda because the reference may be gone when the button is
  // pressed; the adapter is kept by reference and must outlive the panel's buttons.
  panel.button(label, [&adapter = panel.adapter, word] {
    // Without a layer the press does nothing, and the log line is skipped too, so the log does not
    // claim a change.
    if (!adapter.layer()) return;
    // Clearing means a call with an empty argument list, which is not the same as passing null.
    adapter.layer().invoke("set_content_rating", word ? std::vector{Json(*word)} : std::vector<Json>());
    adapter.debug_log("Set ad content rating: " + word.value_or("UNKNOWN"));
  });
}

void add_buttons(TestPanel& panel) {
  const TestParams& params = panel.params;
  panel.start_at_origin();
  panel.init_button();
  panel.gap(TestPanel::step / 2);
  // Image and video interstitials have separate ad slots and so separate load buttons. They share
  // the show and readiness buttons of the group below, whose calls take no slot id.
  panel.operation_button("Load interstitial image", panel.adapter.load_interstitial, params.interstitial_params_i);
  panel.format_buttons(Format::interstitial,
                       {"Load interstitial video", "Show interstitial", "is Interstitial Ready", Info::as_boolean},
                       params.interstitial_params_v);
  panel.gap(TestPanel::step / 2);
  panel.format_buttons(Format::rewarded_video,
                       {"Load Rewarded", "Show Rewarded", "is Rewarded Ready", Info::as_boolean},
                       params.rewarded_video_params);
  panel.gap();
  // Makes one button for each of the four ratings, for example "Set Content PI" for "PI"; the
  // button after the loop takes the rating back.
  for (const std::string word : {"W", "PI", "J", "A"}) add_rating_button(panel, "Set Content " + word, word);
  add_rating_button(panel, "Clear Content Rating", {});
}

// There is no route on iOS. Init passes only the two consent values, and the slot id appears in
// the loads alone.
Profile huawei_profile() {
  return {
      .provider = "huawei",
      .event = "HuaweiAdsEvent",
      .layers = {.ios = Route::none, .plugin = "plugin.tivoro.huawei.ads"},
      .init = {.call = {"init", {arg::gdpr_consent, arg::gdpr_request}}},
      .interstitial = {.load = {"load_interstitial", {arg::pid}},
                       .show = {"show_interstitial"},
                       .shows = Show::when_loaded,
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.load = {"load_video", {arg::pid}},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .statuses = {.interstitial = {.displayed = "displayed"},
                   .video = VideoWords{.aborted = ignored, .cancelled = "show_video_cancelled"}},
      .system = {.heard = false},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_huawei(Context& context) {
  return std::make_unique<NetworkAdapter>(context, huawei_profile());
}

}  // namespace quillbee::lib_ads::adapters
