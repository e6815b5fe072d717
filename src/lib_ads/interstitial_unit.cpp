/*
 * Keeps one interstitial loaded and shows it when the game asks. Preloading walks the road map
 * hook by hook until a request is under way or the cycle ends; a failed answer makes it walk on,
 * and a successful one lets it rest. Showing needs a loaded hook, and without one it starts a
 * preload instead. Once the ad is closed, a timer starts the next preload.
 */
#include "lib_ads/interstitial_unit.h"

#include "core/settings.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {

void InterstitialUnit::preload_interstitial() {
  if (!can_serve()) return;
  // Each round passes one hook or starts the backfill pass. The loop ends when an ad has been
  // asked for, or when the cycle is over and its timer is set.
  while (step()) {
  }
}

bool InterstitialUnit::step() {
  // A house ad whose turn it is goes before the hook that would follow in the walk.
  const std::optional<int> house_position = house_ads.due();
  if (!road_map_.move_to(house_position.value_or(road_map_.following()))) {
    // The pass is over. If no hook was capped, a backfill pass starts, once in a cycle; otherwise
    // the cycle ends.
    if (!road_map_.any_capped() && house_ads.begin_backfill()) return true;
    end_cycle();
    return false;
  }
  // The order counts: a hook is asked for an ad only if neither check passes over it. If the load
  // does not start, the result is true and the walk goes on.
  return house_ads.passes_over(house_position.has_value()) ||
         road_map_.passes_over(mediation_.now(), mediation_.timings.no_fill_retry_time) || !load_current();
}

void InterstitialUnit::end_cycle() {
  // A capped hook had ads, so it is worth asking again soon.
  const Timings& timings = mediation_.timings;
  set_preload_timer(road_map_.any_capped() ? timings.interstitial_preload_delay : timings.loop_retry_time);
  road_map_.reset();
  house_ads.end_cycle();
}

bool InterstitialUnit::show_interstitial(std::string_view hook_name, InterstitialOptions options) {
  if (!is_valid_hook_name(hook_name) || !can_serve()) return false;
  const Hook* hook = road_map_.loaded();
  if (!hook) {
    preload_interstitial();
    return false;
  }
  if (!options.force && !ad_break_.should_show_interstitial(*hook)) return false;

  ad_break_.hide_other_ads();
  mediation_.switches.panel_disabled_on_next_show = options.disable_panel_next;
  const auto* show = show_operation();
  if (!show) return false;

  mediation_.log("show interstitial from {} at {}", hook->p, hook_name);
  ad_break_.show_ad_loading_screen(true);
  (*show)(*hook);
  road_map_.count_show(*hook);
  return true;
}

bool InterstitialUnit::change_scene(std::string_view hook_name) {
  if (!can_serve()) return false;
  // With a limit of 3, the first two scene changes end here and the third goes on. The counter
  // starts over only after the ad break has agreed, so after a refusal the next change tries again
  // at once.
  if (++change_scene_counter_ < mediation_.timings.change_scene_max_counter) return false;
  if (!is_valid_hook_name(hook_name)) return false;

  const Hook* hook = road_map_.current();
  if (!hook) {
    preload_interstitial();
    return false;
  }
  if (!ad_break_.should_show_interstitial(*hook)) return false;
  change_scene_counter_ = 0;
  // Forced because `should_show_interstitial` has just been asked, and `show_interstitial` would
  // ask it again.
  return show_interstitial(hook_name, {.force = true});
}

void InterstitialUnit::on_answer(const AdAnswer& answer) {
  switch (answer.action) {
    case AdAction::preload: on_preload(answer); break;
    case AdAction::displayed: on_displayed(answer); break;
    case AdAction::closed: on_closed(); break;
    default: break;
  }
  // The observer comes last, so it sees the unit after the answer has taken effect.
  const auto& observer = mediation_.switches.on_interstitial_event_test;
  if (observer && mediation_.tivoro_settings.debug) observer({answer});
}

void InterstitialUnit::on_preload(const AdAnswer& answer) {
  if (!road_map_.accept(answer, mediation_.now())) return;
  cancel_preload_timer();
  // This has to come before the next preload. A house ad that failed gives up its turn here, which
  // moves the counter from, say, 1 to 2, so that `due` looks at position 3. Otherwise it would
  // name position 2 again.
  house_ads.on_answer(answer);
  if (!answer.success) preload_interstitial();
}

void InterstitialUnit::on_displayed(const AdAnswer& answer) {
  house_ads.on_displayed(answer);
  ad_break_.count_display(answer);
  if (answer.provider != house_provider) ad_break_.on_ios_ads_event(AdBreak::GameAudio::off);
}

void InterstitialUnit::on_closed() {
  // The time is taken at closing, so the time an ad stays open does not count towards the pause
  // after it.
  ad_break_.global_last_ad_shown = mediation_.now();
  ad_break_.bring_banner_back();
  set_preload_timer(mediation_.timings.interstitial_preload_delay);
  engine().events.dispatch(InterstitialCloseEvent{});
  ad_break_.on_ios_ads_event(AdBreak::GameAudio::on);
}

}  // namespace quillbee::lib_ads
