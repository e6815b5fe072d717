// myTarget: started without ids; `sid` is the slot id.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The first button needs no parameters, because `init` passes only the GDPR values.
void add_buttons(TestPanel& panel) {
  panel.init_button();
  panel.banner_group(panel.params.banner_params);
  panel.interstitial_group(panel.params.interstitial_params);
  panel.rewarded_group(panel.params.rewarded_video_params);
}

// Naming `BannerWords{}` turns banner reports on with the usual words. Without it `translate`
// would drop them, and no report would answer a banner load. Rewarded videos have no readiness
// query, so showing them goes by `rewarded_video_preloaded`.
Profile mytarget_profile() {
  return {
      .provider = "mytarget",
      .event = "MyTargetEvent",
      .init = {.call = {"init", {arg::gdpr_consent, arg::gdpr_request}}},
      .banner = {.load = {"load_banner", {arg::sid, arg::y_align}}},
      .interstitial = {.load = {"load_interstitial", {arg::sid}}, .show = {"show_interstitial"}},
      .rewarded_video = {.load = {"load_video", {arg::sid}}, .show = {"show_video"}, .shows = Show::when_loaded},
      .statuses = {.banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_mytarget(Context& context) {
  return std::make_unique<NetworkAdapter>(context, mytarget_profile());
}

}  // namespace quillbee::lib_ads::adapters
