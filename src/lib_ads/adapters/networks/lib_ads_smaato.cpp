// Smaato: `pid` is the publisher id and `sid` the ad space id.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Skippable videos get buttons for loading and showing only, as the profile has no readiness query
// for any format.
void add_buttons(TestPanel& panel) {
  panel.dump_params();
  panel.init_button(panel.params.interstitial_params);
  panel.banner_group(panel.params.banner_params);
  panel.interstitial_group(panel.params.interstitial_params);
  panel.gap();
  panel.format_buttons(Format::skippable_video, {"Load video", "Show video"}, panel.params.video_params);
  panel.rewarded_group(panel.params.rewarded_video_params);
}

// An `init` without the publisher id does not use up the start, so a later one that has it still
// counts. Rewarded videos wait to be loaded and, having no query, go by
// `rewarded_video_preloaded`.
Profile smaato_profile() {
  // Each full-screen load gets its own copy of this list, publisher id first. The banner spells
  // its arguments out because alignment and size follow the ids.
  const std::vector ids{arg::pid, arg::sid};
  return {
      .provider = "smaato",
      .event = "SmaatoEvent",
      .layers = android_only,
      .init = {.call = {"init", {arg::pid}}, .latch = Latch::with_ids},
      .banner = {.load = {"load_banner", {arg::pid, arg::sid, arg::y_align, arg::size}}},
      .interstitial = {.load = {"load_interstitial", ids}, .show = {"show_interstitial"}},
      .skippable_video = {.load = {"load_skippable_video", ids},
                          .show = {"show_skippable_video"},
                          .reported_as = "video"},
      .rewarded_video = {.load = {"load_video", ids}, .show = {"show_video"}, .shows = Show::when_loaded},
      .statuses = {.banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_smaato(Context& context) {
  return std::make_unique<NetworkAdapter>(context, smaato_profile());
}

}  // namespace quillbee::lib_ads::adapters
