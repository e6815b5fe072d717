// Vungle: `pid` is the app id and `sid` a placement id. All placements are announced at the start.
#include "lib_ads/adapters/networks/lib_ads_vungle.h"

#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/test_panel.h"
#include "lib_ads/lib_ads_utils.h"

namespace quillbee::lib_ads::adapters {
namespace {

constexpr Millis ios_loaded_check_delay = 15s;
constexpr Millis loaded_check_delay = 10s;

// The plug-in's GDPR statuses.
constexpr int gdpr_consent_given = 1;
// The toggle compares only with the given status, so every other status counts as not given.
constexpr int gdpr_consent_withheld = 4;

// The toggle needs both calls: it reads the status, then sets the opposite. Its returned label
// names what the next press does. From status 1 it sets 4 and shows "Set GDPR Consent to 1"; from
// 4 it sets 1 and shows "Set GDPR Consent to 0". The handlers hold the adapter by reference, so it
// must outlive them.
void add_gdpr_buttons(TestPanel& panel) {
  const NetworkAdapter& adapter = panel.adapter;
  if (!adapter.layer().offers("get_gdpr_status")) return;
  panel.button("Get GDPR Status",
               [&adapter] { adapter.debug_log("GDPR status: " + adapter.call({"get_gdpr_status"}).dump()); });

  if (!adapter.layer().offers("set_gdpr_status")) return;
  panel.changing_button("GDPR Status Toggle", [&adapter] {
    const bool was_given = adapter.call({"get_gdpr_status"}) == gdpr_consent_given;
    adapter.layer().invoke("set_gdpr_status", {Json(was_given ? gdpr_consent_withheld : gdpr_consent_given)});
    return was_given ? "Set GDPR Consent to 1" : "Set GDPR Consent to 0";
  });
}

void add_buttons(TestPanel& panel, bool& logging_enabled) {
  // A copy, so that switching `restrict_device_id` between the two init buttons leaves the panel's
  // own parameters as they were.
  InitParams init_params = panel.params.init_params;
  panel.start_at_origin();
  init_params.restrict_device_id = false;
  panel.init_button(init_params);
  init_params.restrict_device_id = true;
  panel.init_button(init_params, "Init - restrict ID");
  panel.interstitial_group(panel.params.interstitial_params, "Interstitial ready");
  panel.rewarded_group(panel.params.rewarded_video_params);
  panel.gap();
  if (panel.adapter.layer().offers("set_logging")) {
    panel.switch_button("Enable logging", "Disable logging", logging_enabled, {"set_logging"});
  }
  add_gdpr_buttons(panel);
}

// `init` is left empty because `start_network` makes that call itself. Its latch still applies, so
// the first `init` is the only one acted on.
Profile vungle_profile() {
  const std::vector placement{arg::sid};
  return {
      .provider = "vungle",
      .event = "VungleEvent",
      .interstitial = {.load = {"load_interstitial", placement},
                       .show = {"show_interstitial", placement},
                       .is_loaded = {"is_interstitial_loaded", placement}},
      .rewarded_video = {.load = {"load_video", placement},
                         .show = {"show_video", placement},
                         .shows = Show::when_loaded,
                         .is_loaded = {"is_video_loaded", placement}},
      .without_ids = WithoutIds::all_reported,
      .buttons = [logging_enabled = false](TestPanel& panel) mutable { add_buttons(panel, logging_enabled); },
  };
}

}  // namespace

VungleAdapter::VungleAdapter(Context& context) : NetworkAdapter(context, vungle_profile()) {}

void VungleAdapter::start_network(const InitParams& params) {
  // A list of placements takes precedence over a single `sid`. With the list "a", "b" and the
  // `sid` "c", only "a" and "b" are announced.
  const Json placements = params.sid_list ? Json(*params.sid_list) : or_absent(params.sid);
  debug_dump(placements, "placements:");
  // Without an app id or any placement the plug-in is not started, and the latch leaves it so for
  // the run.
  if (!params.pid || placements.is_null()) return;

  const LibAdsUtils& utils = context().lib_ads_utils;
  const bool restrict_device_id = params.restrict_device_id.value_or(LibAdsUtils::vungle_restrict_device_id);
  layer().invoke("init", {*params.pid, placements, utils.gdpr_consent, utils.gdpr_request, restrict_device_id, true});
}

void VungleAdapter::load(Format format, const Hook& hook) {
  // The timer is set before the load goes out. Set afterwards, it would outlive an answer that
  // came during the call, and the load would be answered twice. The check asks about a placement,
  // so a hook without `sid` gets none.
  if (on_itunes(context()) && layer() && hook.sid) set_loaded_check_timer(true, format, hook.sid);
  NetworkAdapter::load(format, hook);
}

void VungleAdapter::set_loaded_check_timer(bool start, std::optional<Format> kind,
                                           const std::optional<std::string>& placement) {
  debug_log("set_loaded_check_timer");
  for (const auto& [format, check] : loaded_checks_) {
    // With a kind, only that format's check is cancelled, whether or not a new one starts. Without
    // a kind, all are cancelled when stopping and none when starting.
    if (kind ? format == *kind : !start) check.cancel();
  }
  if (!start || !kind || !placement) return;

  const Millis delay = on_itunes(context()) ? ios_loaded_check_delay : loaded_check_delay;
  // The placement is captured by value, since the hook it came from may be gone when the timer
  // fires. The layer is checked again at that moment, and a video still not loaded is answered as
  // a failed preload.
  loaded_checks_[*kind] = after(delay, [this, format = *kind, placement] {
    if (layer()) answer(unit_of(format), AdAction::preload, is_loaded(format, {.sid = placement}));
  });
}

void VungleAdapter::pass_on(const Outcome& outcome, const Json& event) {
  // Only an answer to a load stops the check; a display or a click leaves it running. A "noads"
  // for a rewarded video cancels the rewarded check and keeps the interstitial one. Units other
  // than video map to interstitials, as the profile has no skippable videos.
  if (outcome.answers_load()) {
    set_loaded_check_timer(false, outcome.unit == Unit::video ? Format::rewarded_video : Format::interstitial);
  }
  NetworkAdapter::pass_on(outcome, event);
}

// Pending checks hold `this`, so none may be left to fire after this point.
void VungleAdapter::on_destroy() { set_loaded_check_timer(false); }

std::unique_ptr<AdAdapter> lib_ads_vungle(Context& context) { return std::make_unique<VungleAdapter>(context); }

}  // namespace quillbee::lib_ads::adapters
