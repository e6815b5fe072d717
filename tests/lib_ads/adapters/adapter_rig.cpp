/*
 * Turns what an ad adapter does into short lines of text that tests can compare. Native calls are
 * fetched from the simulated device's event list, while answers arrive through listeners on the
 * engine. Before a listener adds its own line it fetches the calls made so far, which keeps both
 * kinds in the order in which they happened. Taking the lines empties the list, so each comparison
 * covers just the time since the last one.
 */
#include "lib_ads/adapters/adapter_rig.h"

#include <fmt/format.h>

#include "lib_ads/adapters/network_adapters.h"
#include "lib_ads/adapters/networks/lib_ads_admob.h"
#include "lib_ads/adapters/test_panel.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Any target besides itunes and windows is run as Android.
Platform platform_of(Target target) {
  if (target == Target::itunes) return Platform::ios;
  return target == Target::windows ? Platform::windows : Platform::android;
}

std::string describe(const AdAnswer& answer) {
  const char* const outcome = answer.success ? " +" : " -";
  switch (answer.action) {
    // The info follows the sign when there is one, as in "preload - reason"; without it the line
    // ends at the sign.
    case AdAction::preload: return fmt::format("preload{}{}", outcome, answer.info ? " " + *answer.info : "");
    case AdAction::show: return fmt::format("show{}", outcome);
    case AdAction::playback_ended: return fmt::format("playback_ended{}", outcome);
    case AdAction::displayed: return "displayed";
    case AdAction::closed: return "closed";
    default: return "an action of the house ads";
  }
}

}  // namespace

AdapterRig::AdapterRig(Target target, Display display)
    : TestDevice({.platform = platform_of(target), .display = display}),
      core_(engine(), core::make_settings(target, false, engine().system.info())) {
  utils_.gdpr_request = true;
  settings().ads_test_mode = true;
  settings().inmobi_account_id = "ACCOUNT";
  settings().mobvista_app_key = "KEY";
  settings().parental_gate = false;

  // The listeners belong to the rig and not to an adapter, so they stay when a test loads another
  // one.
  observer_.listen<InterstitialEvent>([this](const AdAnswer& answer) { note_answer("interstitial", answer); });
  observer_.listen<VideoEvent>([this](const AdAnswer& answer) { note_answer("video", answer); });
  observer_.listen<BannerEvent>([this](const AdAnswer& answer) { note_answer("banner", answer); });
  observer_.listen<PanelEvent>([this](const AdAnswer& answer) { note_answer("panel", answer); });
  observer_.listen<NativeAdEvent>([this](const AdAnswer& answer) { note_answer("native_ad", answer); });
  observer_.listen<InfoEvent>([this](const InfoEvent& info) {
    note_calls();
    lines_.push_back(
        fmt::format("info {} {} {}", info.provider, info.interstitial_ready.dump(), info.rewarded_ready.dump()));
  });
}

AdAdapter& AdapterRig::make(const std::string& provider) {
  provider_ = provider;
  // Replaces the previous adapter, so references from earlier loads are no longer valid. An
  // unknown key throws from `at`.
  adapter_ = network_adapters().at(provider)(context_);
  return *adapter_;
}

std::string AdapterRig::take() {
  // Calls made after the last answer have not been fetched yet and would be missing.
  note_calls();
  return fmt::format("{}", fmt::join(std::exchange(lines_, {}), "; "));
}

std::string AdapterRig::report(Json event) {
  plugins().report(std::move(event));
  // Gives the engine a step in which to deliver the report before the result is read.
  advance();
  return take();
}

void AdapterRig::note_calls() {
  for (const simulator::PluginCalled& called : events().all<simulator::PluginCalled>()) {
    if (called.call == "log_event") {
      // Each analytics event has to name the loaded network, for example "ads_admob", so the line
      // itself can leave that out.
      EXPECT_EQ(called.args.at(1), Json({{"network", "ads_" + provider_}}));
      lines_.push_back("#" + called.args.at(0).get<std::string>());
      continue;
    }
    std::string list = Json(called.args).dump();
    std::ranges::replace(list, '"', '\'');
    // The arguments are dumped as a JSON array and lose the outer brackets: ["S",null] called on
    // load_interstitial becomes load_interstitial('S',null).
    lines_.push_back(fmt::format("{}({})", called.call, list.substr(1, list.size() - 2)));
    last_plugin_ = called.plugin;
  }
  // Without this the same calls would be noted again at the next answer.
  events().clear();
}

void AdapterRig::note_answer(std::string_view unit, const AdAnswer& answer) {
  EXPECT_EQ(answer.provider, provider_);
  note_calls();
  lines_.push_back(fmt::format("{} {}", unit, describe(answer)));
  last_answer_ = answer;
}

}  // namespace quillbee::lib_ads::adapters
