// Chartboost: `pid` is the app id and `sid` the app signature. Loads and shows take no ids.
#include "engine/engine.h"
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

class ChartboostAdapter : public NetworkAdapter {
 public:
  using NetworkAdapter::NetworkAdapter;

  // Lets the base class do the ordinary load first and then answers for a layer that has no
  // function for loading videos. Interstitials never take this path.
  void load(Format format, const Hook& hook) override {
    NetworkAdapter::load(format, hook);
    if (format == Format::rewarded_video && !layer().offers(calls_of(format).load.name)) fake_no_fill();
  }

 private:
  // A layer without videos would stay silent, and the mediation engine would wait for it for ever.
  void fake_no_fill() const {
    // The event goes out under the plug-in's event name and with its fields, so it takes the same
    // way as a real "noads" and needs no handling of its own. The name is needed twice: for the
    // dispatch and as a field.
    const std::string name(profile().event);
    engine().events.dispatch(PluginEvent{
        name, {{"name", name}, {"provider", profile().provider}, {"type", "rewardedVideo"}, {"status", "noads"}}});
  }
};

void through_windows_library(Profile& chartboost) {
  // Only the name is removed; the arguments stay but have no call to go with.
  chartboost.init.call.name = {};
  // With the video calls emptied, a video load on this route ends in fake_no_fill().
  chartboost.rewarded_video = {};
  chartboost.system = {.on_pause = {"on_pause"}, .on_resume = {"on_resume"}, .on_destroy = {"destroy"}};
}

Profile chartboost_profile() {
  return {
      .provider = "chartboost",
      .event = "ChartboostEvent",
      .layers = {.windows = Route::library, .library_member = "Chartboost"},
      .init = {.call = {"init", {arg::pid, arg::sid}}, .reported_without_ids = false},
      .interstitial = {.load = {"load"}, .show = {"show"}, .shows = Show::when_loaded, .is_loaded = {"isLoaded"}},
      .rewarded_video = {.load = {"load_video"},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .statuses = {.interstitial = {.noads_has_info = false}},
      .through_library = through_windows_library,
      .buttons =
          [logging_enabled = false](TestPanel& panel) mutable {
            panel.init_button(panel.params.interstitial_params);
            panel.interstitial_group(panel.params.interstitial_params);
            panel.rewarded_group(panel.params.rewarded_video_params);
            panel.gap();
            // The flag lives in the closure and starts as false. The lambda is mutable so that the
            // switch can be given a variable it may change.
            panel.switch_button("Enable logging", "Disable logging", logging_enabled, {"set_logging"});
          },
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_chartboost(Context& context) {
  return std::make_unique<ChartboostAdapter>(context, chartboost_profile());
}

}  // namespace quillbee::lib_ads::adapters
