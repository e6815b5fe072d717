// ironSource: `pid` is the app key and `sid` a placement name, which a hook may leave out.
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Serves as the fourth argument of `init`. The plug-in reads arguments by position, so it must
// stay between the two GDPR values and the final `yes`.
constexpr Argument mediation = arg::setting<&core::Settings::ironsource_mediation>;

// Rewarded videos need this override because the profile gives them no load call and ignores the
// plug-in's own loaded and noads words. No native report can therefore answer such a load.
class IronSourceAdapter : public NetworkAdapter {
 public:
  using NetworkAdapter::NetworkAdapter;

  // The plug-in keeps a rewarded video loaded by itself, so that load is answered at once.
  void load(Format format, const Hook& hook) override {
    NetworkAdapter::load(format, hook);
    // The other full-screen load, the interstitial, is answered by the plug-in's status. Without a
    // layer there is nothing to ask.
    if (format != Format::rewarded_video || !layer()) return;

    // Readiness is read once so that the analytics action and the answer agree. A video that is
    // not ready gives "rewarded_noads" and a failed preload, the same pair that `translate` makes
    // of a noads word.
    const bool ready = is_rewarded_video_ready(hook);
    report(ready ? "rewarded_loaded" : "rewarded_noads");
    answer(Unit::video, AdAction::preload, ready);
  }
};

void add_buttons(TestPanel& panel) {
  panel.init_button(panel.params.interstitial_params);
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial Ready", Info::as_text);
  panel.rewarded_group(panel.params.rewarded_video_params, "Rewarded Ready", Info::as_text);
  panel.gap();
  panel.plugin_button("Check integration", {"check_integration"});
}

// The latch lets an `init` that comes without ids, or before the plug-in is there, pass without
// using up the start. Video reports use "opened" for the display, while the end of playback keeps
// its default words.
Profile ironsource_profile() {
  return {
      .provider = "ironsource",
      .event = "IronsourceEvent",
      .set_debug_mode = {"SetDebugMode", {arg::debug, arg::no}},
      .init = {.call = {"init", {arg::pid, arg::gdpr_consent, arg::gdpr_request, mediation, arg::yes}},
               .latch = Latch::with_ids_and_plugin},
      .interstitial = {.load = {"load_interstitial"},
                       .show = {"show_interstitial", {arg::sid_if_any}},
                       .shows = Show::when_loaded,
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.show = {"show_video", {arg::sid_if_any}},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .statuses = {.video = VideoWords{.loaded = ignored, .noads = ignored, .displayed = "opened", .closed = "closed"}},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_ironsource(Context& context) {
  return std::make_unique<IronSourceAdapter>(context, ironsource_profile());
}

}  // namespace quillbee::lib_ads::adapters
