// Appodeal: `pid` is the app key. The network's own plug-in caches ads by itself, so loads are answered at once.
#include <fmt/format.h>

#include "core/json_values.h"
#include "engine/engine.h"
#include "engine/plugin_callback.h"
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The loads below only ask whether an ad is in the cache, and no call here fills it. They depend
// on this staying true.
constexpr bool automatic_caching = true;
constexpr std::string_view separator = "----------------------------------------";

// The plug-in has one function per action for all formats, and these words tell it which format is
// meant.
constexpr Argument banner{[](const Context&, const Hook&) -> Json { return "banner"; }};
constexpr Argument interstitial{[](const Context&, const Hook&) -> Json { return "interstitial"; }};
constexpr Argument rewarded_video{[](const Context&, const Hook&) -> Json { return "rewardedVideo"; }};
// Wraps the position in an object, for example {"yAlign": "top"}, because the plug-in takes it as
// a table of options and not as a bare word.
constexpr Argument placement{[](const Context& context, const Hook& hook) -> Json {
  return {{"yAlign", arg::y_align.value(context, hook)}};
}};

// Null when the hooks name none of the three, which leaves the plug-in its own default.
Json supported_ad_types(const InitParams& params) {
  // A new Json is null and becomes an array with the first push_back. Hooks for banners and videos
  // give ["banner", "rewardedVideo"].
  Json types;
  if (params.types.contains(HookType::banner)) types.push_back("banner");
  if (params.types.contains(HookType::interstitial)) types.push_back("interstitial");
  if (params.types.contains(HookType::rewarded_video)) types.push_back("rewardedVideo");
  return types;
}

// The comparison with true makes every other answer, null included, count as "no banner".
bool has_banner(const NetworkAdapter& adapter) { return adapter.call({"is_loaded", {banner}}) == true; }

// Answers the mediation engine from the state of the plug-in's cache. Interstitials and videos
// pass through load(), banners through the two operations replaced in the constructor, and later
// events come in through the listener given to init.
class AppodealAdapter : public NetworkAdapter {
 public:
  AppodealAdapter(Context& context, Profile profile) : NetworkAdapter(context, std::move(profile)) {
    // The base class has set up its operations by now, so these assignments replace them. Both
    // lambdas hold `this`, so the adapter must stay at its address.
    load_banner = [this](const Hook& hook) { answer_banner_load(hook); };
    show_banner = [this](const Hook& hook) { show_cached_banner(hook); };
  }

  void load(Format format, const Hook& hook) override {
    NetworkAdapter::load(format, hook);
    // The engine gets its answer within the load itself: true if an ad is cached, false if not,
    // without waiting for an event.
    answer(unit_of(format), AdAction::preload, is_loaded(format, hook));
  }

 private:
  void start_network(const InitParams& params) override {
    if (!params.pid) return;

    // The plug-in takes one table of options, so the profile's argument list is not used for this
    // call.
    Json options{{"app_key", *params.pid},
                 {"test_mode", context().core.tivoro_settings.ads_test_mode},
                 {"auto_cache", automatic_caching}};
    const Json types = supported_ad_types(params);
    debug_dump(types, "supported ad types:");
    // With null the key is left out altogether instead of being sent as null.
    if (!types.is_null()) options["supported_ad_types"] = types;
    // The profile names no event to listen to. The plug-in is handed this function instead and
    // calls it for each of its events.
    const Json listener =
        listener_function(*this, "appodeal.listener", [this](const Json& event) { on_adsRequest(event); });
    layer().invoke("init", {listener, options});
  }

  void answer_banner_load(const Hook& hook) {
    debug_log("load_banner");
    report("banner_load");
    // The banner's "load" call in the profile is really `is_loaded`, so this asks and does not
    // fetch.
    const bool cached = call(profile().banner.load, hook) == true;
    // A cached banner goes on screen at once, as no separate show follows a banner load. The
    // answer below is therefore about the show and not about a preload.
    cached ? show_banner(hook) : debug_log("banner not available - load");
    answer(Unit::banner, AdAction::show, cached);
  }

  void show_cached_banner(const Hook& hook) const {
    debug_log("show_banner");
    // Asked again although answer_banner_load() has just done so, because this operation can also
    // be called by itself, as the test panel does.
    if (!has_banner(*this)) return debug_log("banner not available - show");
    call(profile().banner.show, hook);
  }

  // Does not call the base class: these events carry their status in `phase`, and answers to loads
  // have to be held back.
  void on_adsRequest(const Json& event) override {
    debug_log(separator);
    dump_event(event);
    debug_log(separator);
    const auto outcome = translate(profile().statuses, text_of(event, "type"), text_of(event, "phase"));
    if (!outcome) return;

    // Comes before the checks below, so analytics also hears of outcomes that are not passed on to
    // the engine.
    report(outcome->analytics_action);
    // What the plug-in loads goes to its cache; no load of ours is waiting for it.
    if (!outcome->action || outcome->answers_load()) return;
    AdAnswer passed_on = answer_to(*outcome, event);
    // Only the end of a playback carries the plug-in's `data` along; for other outcomes the answer
    // stays as answer_to() made it.
    if (outcome->action == AdAction::playback_ended) passed_on.data = core::field(event, "data");
    dispatch_answer(engine(), outcome->unit, passed_on);
  }

  void log_not_ready(Format format) const override {
    debug_log(format == Format::rewarded_video ? "rewardedVideo not available" : "interstitial not available");
  }
};

void add_buttons(TestPanel& panel) {
  NetworkAdapter& adapter = panel.adapter;
  // The app key is enough for the start; it comes from the settings and not from the panel's
  // parameters.
  panel.init_button(InitParams{.pid = adapter.context().core.tivoro_settings.appodeal_test_app_key});
  panel.gap();
  panel.operation_button("Load banner", adapter.load_banner);
  panel.operation_button("Show banner", adapter.show_banner);
  panel.operation_button("Hide banner", adapter.hide_banner);
  panel.button("Banner ready", [&adapter] { adapter.debug_log(fmt::format("Banner ready: {}", has_banner(adapter))); });
  panel.interstitial_group({}, "Interstitial ready");
  panel.gap();
  panel.format_buttons(Format::rewarded_video, {"Load rewarded", "Show rewarded", "Rewarded ready"});
}

// Interstitials and videos have no load call, since the plug-in fills its cache itself. The word
// "failed" stands for "no ads" in all three formats, and video errors are ignored.
Profile appodeal_profile() {
  return {
      .provider = "appodeal",
      .layers = {.everywhere = true, .plugin = "plugin.appodeal"},
      .set_debug_mode = {},
      .init = {.call = {"init", {arg::pid}}, .reported_without_ids = false},
      .banner = {.load = {"is_loaded", {banner, placement}},
                 .show = {"show", {banner, placement}},
                 .hide = {"hide", {banner}}},
      .interstitial = {.show = {"show", {interstitial}},
                       .shows = Show::when_loaded,
                       .is_loaded = {"is_loaded", {interstitial}}},
      .rewarded_video = {.show = {"show", {rewarded_video}},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_loaded", {rewarded_video}}},
      .statuses = {.interstitial = {.noads = "failed", .displayed = "displayed"},
                   .video = VideoWords{.noads = "failed",
                                       .displayed = "playbackBegan",
                                       .finished = "playbackEnded",
                                       .error = ignored,
                                       .aborted = ignored},
                   .banner = BannerWords{.noads = "failed"}},
      .system = {.heard = false},
      .buttons = add_buttons,
  };
}

}  // namespace

std::unique_ptr<AdAdapter> lib_ads_appodeal(Context& context) {
  return std::make_unique<AppodealAdapter>(context, appodeal_profile());
}

}  // namespace quillbee::lib_ads::adapters
