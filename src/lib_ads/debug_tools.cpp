/*
 * Overrides the mediation engine's settings and plays the part of the ad networks. A simulated
 * adapter's operation opens an alert or a card; the developer's reaction becomes a TestEvent, and
 * dispatch_test_event() sends it through a timer to dispatch_answer(). The units thus receive a
 * simulated answer through a dispatched event, with the hook's provider as its sender.
 */
#include "lib_ads/debug_tools.h"

#include "core/json_values.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "lib_ads/mediator.h"

namespace quillbee::lib_ads {
namespace {

std::string list_keys(const Hook& hook) {
  std::string lines;
  // Kept in a local because items() only refers to the record; a temporary would be gone before
  // the loop ran.
  const Json record = to_record(hook);
  for (const auto& [key, value] : record.items()) lines += fmt::format("{} : {}\n", key, core::to_text(value));
  return lines;
}

}  // namespace

bool DebugTools::enabled() const { return mediator_.mediation.tivoro_settings.debug; }

void DebugTools::set_debug_params(const DebugParams& params) {
  if (!enabled()) return;
  // Writes a value only if one was given, and logs it first. The key serves the log alone; the
  // target is the reference passed last.
  const auto apply = [this](std::string_view key, const auto& given, auto& value) {
    if (!given) return;
    // Durations are recognised by their count() and logged in milliseconds; texts, numbers and
    // flags are logged as they are.
    if constexpr (requires { given->count(); }) {
      mediator_.mediation.log("set_debug_params: {} = {} ms", key, given->count());
    } else {
      mediator_.mediation.log("set_debug_params: {} = {}", key, *given);
    }
    value = *given;
  };
  // Turns false into "not given". A flag can therefore be switched on here but not off: passing
  // false after an earlier true leaves it true.
  const auto if_on = [](bool on) { return on ? std::optional(true) : std::nullopt; };

  SettingsSource& source = mediator_.settings_source;
  Timings& timings = mediator_.mediation.timings;
  apply("download_settings_url", params.download_settings_url, source.download_settings_url);
  apply("get_remote_settings_disabled", if_on(params.get_remote_settings_disabled), source.remote_settings_disabled);
  apply("skip_simulator_check", if_on(params.skip_simulator_check), mediator_.skip_simulator_check);
  apply("interstitial_preload_after_time", params.interstitial_preload_after_time,
        timings.preload_after_time[Unit::interstitial]);
  apply("video_preload_after_time", params.video_preload_after_time, timings.preload_after_time[Unit::video]);
  apply("min_time_between_ads", params.min_time_between_ads, timings.min_time_between_ads);
  apply("change_scene_max_counter", params.change_scene_max_counter, timings.change_scene_max_counter);
  apply("interstitial_preload_delay", params.interstitial_preload_delay, timings.interstitial_preload_delay);
  apply("video_preload_delay", params.video_preload_delay, timings.video_preload_delay);
}

void DebugTools::dispatch_test_event(Unit unit, const TestEvent& params) {
  if (!enabled()) return;
  // Without a given provider, the answer comes from the one the unit is listening to. If it
  // listens to none, the name is "undefined".
  const std::string awaited = mediator_.unit(unit).road_map().listen_to.value_or("undefined");
  const AdAnswer answer{
      .provider = params.provider.value_or(awaited), .action = params.action, .success = params.success};
  // One timer serves all units, so a new event drops a pending one even if that was meant for
  // another unit.
  test_dispatch_timer_.cancel();
  test_dispatch_timer_ = after(params.delay, [this, unit, answer] { dispatch_answer(engine(), unit, answer); });
}

// Replaces four operations and leaves the rest of the adapter alone. The closures hold `this`, so
// these tools must outlive their use by the adapter.
void DebugTools::inject_simulated_ads(AdAdapter& lib) {
  if (!mediator_.use_simulated_ads()) return;
  lib.load_interstitial = [this](const Hook& hook) {
    ask("Preload INTERSTITITAL", list_keys(hook), Unit::interstitial, {hook.p, AdAction::preload});
  };
  lib.show_interstitial = [this](const Hook& hook) {
    show_card(hook.p, "interstitial", [this, provider = hook.p] {
      // `success` is not given and stays false; closing a card reports no result beyond the
      // action.
      dispatch_test_event(Unit::interstitial, {provider, AdAction::closed});
    });
  };
  lib.load_rewarded_video = [this](const Hook& hook) {
    ask("Preload REWARDED VIDEO", list_keys(hook), Unit::video, {hook.p, AdAction::preload});
  };
  // Takes two steps: a touch closes the card, then an alert asks whether the playback succeeded,
  // which becomes the `success` of the playback_ended answer.
  lib.show_rewarded_video = [this](const Hook& hook) {
    show_card(hook.p, "rewarded video", [this, provider = hook.p] {
      ask("Playback", "REWARDED VIDEO playback ended:", Unit::video, {provider, AdAction::playback_ended});
    });
  };
}

void DebugTools::ask(const std::string& title, const std::string& message, Unit unit, const TestEvent& answer) {
  engine().show_alert(*this, {title, message, {"Success", "Failed"}}, [this, unit, answer](AlertAnswer button) {
    // Only the provider and the action of `answer` are used. Button 1 is "Success" and "Failed"
    // gives false; if no button is reported, nothing is dispatched.
    if (button) dispatch_test_event(unit, {answer.provider, answer.action, button == 1});
  });
}

void DebugTools::show_card(const std::string& provider, const std::string& caption, Callback on_closed) {
  Group& card = engine().stage.add_group({.position = Screen::centre});
  card.add<Rectangle>(engine().screen.visible().size(), Color{1, 1, 0, 0.9});
  card.add<Text>(provider, TextStyle{.font = fonts::system_bold, .size = 20}).color = colors::black;
  auto& kind = card.add<Text>(caption, TextStyle{.font = fonts::system_bold, .size = 16});
  kind.color = {0.5, 0.5, 0.5};
  kind.position.y = 30;

  card.on_touch(*this, [this, &card, on_closed = std::move(on_closed)](const TouchEvent& touch) {
    // Later phases of a touch are consumed without effect, so the card closes once, on the first
    // contact.
    if (!touch.began()) return true;
    engine().touch.ignore_rest();
    card.destroy();
    on_closed();
    return true;
  });
}

}  // namespace quillbee::lib_ads
