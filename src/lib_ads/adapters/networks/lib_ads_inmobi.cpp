// InMobi: started with the account id of the settings; `pid` is the placement id.
#include <fmt/format.h>

#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters {
namespace {

constexpr bool age_restricted = true;

// Overrides only the start, which needs values that no hook carries; loads, shows and events
// follow the profile.
class InMobiAdapter : public NetworkAdapter {
 public:
  using NetworkAdapter::NetworkAdapter;

 private:
  // The parameters are ignored because the account id comes from the settings, so a hook without
  // ids does not prevent the start.
  void start_network(const InitParams& /*params*/) override {
    // Stops before the log lines, so these appear only when there is a layer to receive the
    // values.
    if (!layer()) return;

    const LibAdsUtils& utils = context().lib_ads_utils;
    // The plug-in is given the number 1 or 0 here and not a boolean, unlike the age flag beside
    // it.
    const int gdpr_applies = utils.gdpr_request ? 1 : 0;
    debug_log(fmt::format("gdpr: {}", gdpr_applies));
    debug_log(fmt::format("age restricted: {}", age_restricted));
    layer().invoke(
        "init", {context().core.tivoro_settings.inmobi_account_id, utils.gdpr_consent, gdpr_applies, age_restricted});
  }
};

void add_buttons(TestPanel& panel) {
  const TestParams& params = panel.params;
  panel.init_button(params.interstitial_params);
  panel.interstitial_group(params.interstitial_params, "Interstitial ready");
  // The second set of parameters is optional. Without it both the gap and the buttons are left
  // out, and the same holds for the videos below.
  if (params.interstitial_params_2) {
    panel.gap();
    panel.format_buttons(Format::interstitial, {"Load interstitial 2", "Show interstitial 2", "Interstitial ready 2"},
                         *params.interstitial_params_2);
  }
  panel.rewarded_group(params.rewarded_video_params);
  if (params.rewarded_video_params_2) {
    panel.gap();
    panel.format_buttons(Format::rewarded_video, {"Load Rewarded 2", "Show Rewarded 2", "Rewarded Ready 2"},
                         *params.rewarded_video_params_2);
  }
}

// No init call is listed, as start_network() sends it.
Profile inmobi_profile() {
  // One list for load, show and readiness check: several placements can be loaded side by side, so
  // each call has to name its own. The panel's second set of buttons tries exactly this.
  const std::vector placement{arg::pid};
  return {
      .provider = "inmobi",
      .event = "InMobiEvent",
      .banner = {.load = {"load_banner", {arg::pid, arg::y_align}}},
      .interstitial = {.load = {"load_interstitial", placement},
                       .show = {"show_interstitial", placement},
                       .is_loaded = {"is_interstitial_loaded", placement}},
      .rewarded_video = {.load = {"load_video", placement},
                         .show = {"show_video", placement},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", placement}},
      .statuses = {.banner = BannerWords{}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_inmobi(Context& context) {
  return std::make_unique<InMobiAdapter>(context, inmobi_profile());
}

}  // namespace quillbee::lib_ads::adapters
