// AdMob: `sid` is the app id and `pid` the ad-unit id.
#include "lib_ads/adapters/networks/lib_ads_admob.h"

#include "engine/engine.h"
#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

constexpr double default_banner_height = 50;

// An Argument is a function of the context and the hook, so these settings are read when a call is
// made and not when the profile is built.
constexpr Argument child_directed = arg::setting<&core::Settings::child_directed>;
constexpr Argument dff = arg::setting<&core::Settings::dff>;
constexpr Argument banner_size{
    [](const Context&, const Hook& hook) -> Json { return hook.banner_size.value_or("CALCULATED"); }};
// Without a width in the hook, the banner spans the visible screen.
constexpr Argument banner_width{[](const Context& context, const Hook& hook) -> Json {
  return hook.banner_width.value_or(context.engine.screen.visible().width());
}};
constexpr Argument banner_height{
    [](const Context&, const Hook& hook) -> Json { return hook.banner_height.value_or(default_banner_height); }};
// In screen pixels.
constexpr Argument top_offset{[](const Context& context, const Hook&) -> Json {
  // iOS gets no offset; elsewhere the banner is moved down by the unsafe strip at the top of the
  // display.
  if (on_itunes(context)) return 0;
  return context.engine.system.info().display.unsafe_top;
}};

// The Windows library takes words where the plug-in takes flags.
constexpr Argument mode_word{[](const Context& context, const Hook&) -> Json {
  return context.core.tivoro_settings.ads_test_mode ? "test" : "production";
}};
// Null stands for "not child-directed" here, so the argument keeps its place in the list.
constexpr Argument child_word{[](const Context& context, const Hook&) {
  return context.core.tivoro_settings.child_directed ? Json("child_directed") : Json();
}};
// The banner call differs from the other loads: it says "no" where they pass null.
constexpr Argument banner_child_word{[](const Context& context, const Hook&) -> Json {
  return context.core.tivoro_settings.child_directed ? "child_directed" : "no";
}};
constexpr Argument dff_word{
    [](const Context& context, const Hook&) { return context.core.tivoro_settings.dff ? Json("dff") : Json(); }};

// Rewrites the finished plug-in profile for the Windows library. What is not touched here, such as
// the names of the load and show calls, stays as admob_profile() set it.
void through_windows_library(Profile& admob) {
  // Interstitials and videos share this order. In test mode with both flags off, the library
  // receives the pid, "test", null and null.
  const std::vector request{arg::pid, mode_word, child_word, dff_word};
  // The readiness queries carry four blank arguments, and their result is not the return value but
  // arrives later.
  const auto query = [](std::string_view name) {
    return Call{.name = name, .arguments = std::vector(4, arg::nothing), .answers_later = true};
  };
  // This drops the init call and, with it, the set_test_devices call that follows it.
  admob.init = {};
  // The blank fifth argument keeps the vertical position in sixth place.
  admob.banner.load.arguments = {arg::pid, mode_word, banner_child_word, dff_word, arg::nothing, arg::y_align};
  admob.banner.destroy = {};
  admob.interstitial.load.arguments = request;
  admob.interstitial.is_loaded = query("isLoaded");
  admob.rewarded_video.load.arguments = request;
  // No readiness call is left for videos, so the adapter's own flag decides; load() below clears
  // it and the query named in refresh_readiness asks about it anew.
  admob.rewarded_video.is_loaded = {};
  admob.refresh_readiness = query("isVideoLoaded");
  admob.system = {.on_pause = {"on_pause"}, .on_resume = {"on_resume"}, .on_destroy = {"on_destroy"}};
}

void add_buttons(TestPanel& panel) {
  // The old banner goes first, so that a switch from top to bottom does not leave two. The adapter
  // is captured instead of the panel, as a button may be pressed after this function has returned.
  const auto replace_banner = [&adapter = panel.adapter](const Hook& record) {
    adapter.destroy_banner(record);
    adapter.load_banner(record);
  };
  // A copy, so the "top" button keeps the position of the original parameters.
  Hook at_bottom = panel.params.banner_params;
  at_bottom.yAlign = "bottom";

  panel.init_button(panel.params.interstitial_params);
  panel.gap();
  panel.operation_button("Show banner top", replace_banner, panel.params.banner_params);
  panel.operation_button("Show banner bot", replace_banner, at_bottom);
  panel.operation_button("Hide banner", panel.adapter.hide_banner);
  panel.operation_button("Destroy banner", panel.adapter.destroy_banner);
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial ready");
  panel.rewarded_group(panel.params.rewarded_video_params);
  panel.test_devices_group();
  panel.gap();
  panel.plugin_button("Ad Inspector", {"open_ad_inspector"});
}

// Describes the plug-in route; on Windows the route is the library, and through_windows_library()
// holds the changes for it.
Profile admob_profile() {
  return {
      .provider = "admob",
      .event = "AdmobEvent",
      .layers = {.windows = Route::library, .library_member = "Admob"},
      .init = {.call = {"init", {arg::sid, arg::gdpr_consent, arg::gdpr_request}},
               .then = {{"set_test_devices", {arg::test_devices}}}},
      .banner = {.load = {"load_banner",
                          {arg::pid, arg::test_mode, child_directed, dff, arg::y_align, arg::orientation, banner_size,
                           banner_width, banner_height, top_offset}},
                 .destroys = true},
      .interstitial = {.load = {"load_interstitial", {arg::pid}},
                       .show = {"show_interstitial"},
                       .shows = Show::when_loaded,
                       .is_loaded = {"is_interstitial_loaded"}},
      .rewarded_video = {.load = {"load_video", {arg::pid}},
                         .show = {"show_video"},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded"}},
      .refresh_readiness = {"is_video_loaded"},
      .statuses = {.banner = BannerWords{}},
      .through_library = through_windows_library,
      .buttons = add_buttons,
  };
}

}  // namespace

AdmobAdapter::AdmobAdapter(Context& context) : NetworkAdapter(context, admob_profile()) {}

void AdmobAdapter::load(Format format, const Hook& hook) {
  // On Windows readiness is the flag alone, and a video that is being replaced is not ready.
  if (format == Format::rewarded_video && hook.pid && layer().route() == Route::library) {
    // The flag must fall before the base class sends the load: cleared afterwards, it could wipe
    // out an answer that came during the call. A hook without a `pid` leaves the flag as it was.
    rewarded_video_preloaded_ = false;
  }
  NetworkAdapter::load(format, hook);
}

// Native ads have no Format, so they bypass load() and the profile and build their call here.
// Without an ad-unit id nothing is reported or sent.
void AdmobAdapter::load_native_ad(const Hook& hook) {
  debug_log("load_native_ad");
  if (!hook.pid) return;
  report("native_ad_load");
  // The arguments are the first six of the banner load, in the same order.
  call_plugin({"load_native_ad", {arg::pid, arg::test_mode, child_directed, dff, arg::y_align, arg::orientation}},
              hook);
}

void AdmobAdapter::show_native_ad() {
  debug_log("show_native_ad");
  call_plugin({"show_native_ad"});
}

void AdmobAdapter::on_adsRequest(const Json& event) {
  NetworkAdapter::on_adsRequest(event);
  // The base class sees the event first; native ads are then handled in addition.
  if (is_own(event) && text_of(event, "type") == "native_ad") pass_on_native_ad(event);
}

// Native ads are reported in the words of interstitials, but not to analytics.
void AdmobAdapter::pass_on_native_ad(const Json& event) {
  // The fixed word "interstitial" takes the place of the event's own type, so the status is looked
  // up among the interstitial statuses.
  const auto outcome = translate(profile().statuses, "interstitial", text_of(event, "status"));
  // Two kinds of status end here: those with no translation, and those that translate to an
  // outcome without an action.
  if (outcome && outcome->action) engine().events.dispatch(NativeAdEvent{answer_to(*outcome, event)});
}

void AdmobAdapter::on_pause(bool paused) {
  NetworkAdapter::on_pause(paused);
  // Only the return to the game triggers the check, since readiness may have changed while it was
  // paused.
  if (!paused) is_rewarded_video_ready_check_async();
}

std::unique_ptr<AdAdapter> lib_ads_admob(Context& context) { return std::make_unique<AdmobAdapter>(context); }

}  // namespace quillbee::lib_ads::adapters
