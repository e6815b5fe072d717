// AdColony: `pid` is the app id and `sid` a zone. All zones are announced at the start.
#include <ranges>

#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Empty pieces are no zones; blanks are part of the ids.
std::vector<std::string> split_zones(const std::string& text) {
  std::vector<std::string> zones;
  // Two commas in a row and a comma at the end each yield an empty piece: "a,,b," splits into four
  // pieces and leaves the two zones "a" and "b", while "a, b" gives "a" and " b".
  for (const auto piece : std::views::split(text, ',')) {
    if (!piece.empty()) zones.emplace_back(piece.begin(), piece.end());
  }
  return zones;
}

// Replaces the profile's start with its own, because init takes the whole list of zones rather
// than the single id of a hook.
class AdColonyAdapter : public NetworkAdapter {
 public:
  using NetworkAdapter::NetworkAdapter;

 private:
  void start_network(const InitParams& params) override {
    // The app id and at least one source of zones are required; without them nothing is sent.
    if (!params.pid || !(params.sid_list || params.sid)) return;

    // A ready-made list wins over the comma-separated text, so `sid` is split only when `sid_list`
    // is absent.
    const Json zones = params.sid_list ? *params.sid_list : split_zones(*params.sid);
    debug_dump(zones, "zones:");
    const LibAdsUtils& utils = context().lib_ads_utils;
    layer().invoke("init", {*params.pid, zones, utils.gdpr_consent, utils.gdpr_request});
    // On iOS the test mode waits until the network has started.
    if (!on_itunes(context())) set_test_mode();
  }

  void on_adsRequest(const Json& event) override {
    NetworkAdapter::on_adsRequest(event);
    // The base class has handled the event by now. This branch does not ask for the platform, so
    // outside iOS a successful init sends the test mode a second time.
    if (is_own(event) && text_of(event, "type") == "init" && text_of(event, "status") == "success") set_test_mode();
  }

  void set_test_mode() const { call({"set_test_mode", {arg::test_mode}}); }
};

void add_buttons(TestPanel& panel) {
  panel.init_button(panel.params.init_params);
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial ready");
  panel.rewarded_group(panel.params.rewarded_video_params);
  panel.gap();
  panel.plugin_button("Test mode ON", {"set_test_mode", {arg::yes}});
  panel.plugin_button("Test mode OFF", {"set_test_mode", {arg::no}});
}

// There is no init call here, since start_network() sends it. A video is shown by its zone, while
// the interstitial's show takes no argument.
Profile adcolony_profile() {
  return {
      .provider = "adcolony",
      .event = "AdColonyEvent",
      .interstitial = {.load = {"load_interstitial", {arg::sid, arg::pid_if_any}},
                       .show = {"show_interstitial"},
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.load = {"load_video", {arg::sid, arg::pid_if_any}},
                         .show = {"show_video", {arg::sid}},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_adcolony(Context& context) {
  return std::make_unique<AdColonyAdapter>(context, adcolony_profile());
}

}  // namespace quillbee::lib_ads::adapters
