/*
 * Keeps a rewarded video loaded, says whether it can be shown, and shows it. `preload_video` walks
 * the road map until a load starts; the answer comes back through `on_answer`, which tells
 * listeners and sets the timer for the next search. After a video ends the same timer starts the
 * cycle again. Overrides, when set, answer the readiness and show calls instead.
 */
#include "lib_ads/video_unit.h"

#include "core/settings.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {

void VideoUnit::preload_video() {
  const auto& allowed = mediation_.switches.check_allow_video_ads;
  if (!can_serve() || (allowed && !allowed())) return;

  const Timings& timings = mediation_.timings;
  // Ends with the first hook whose load starts; its answer then decides how to go on.
  while (road_map_.move_to(road_map_.following())) {
    if (!road_map_.passes_over(mediation_.now(), timings.no_fill_retry_time) && load_current()) return;
  }
  // Asked before `reset`, which clears the caps. A capped hook can be tried again at once in the
  // new cycle, so the wait is short; otherwise the pass brought nothing and the long wait applies.
  set_preload_timer(road_map_.any_capped() ? timings.video_preload_delay : timings.loop_retry_time);
  road_map_.reset();
}

VideoReadiness VideoUnit::is_video_ready(const PlacementName& placement, bool check_only) {
  if (const auto& overrides = mediation_.switches.overrides) return overrides->is_video_ready();
  if (!can_serve()) return {false, "not_initialized"};
  const Hook* hook = road_map_.current();
  // After a show the counter is 0 until the next search, which gives "bad_hook_settings_0".
  if (!hook) return {false, fmt::format("bad_hook_settings_{}", road_map_.counter)};
  const AdAdapter* adapter = mediation_.providers.ready(*hook);
  if (!adapter) return {false, "bad_provider"};
  if (!adapter->is_rewarded_video_ready) return {false, "missing_check_function"};

  if (!adapter->is_rewarded_video_ready(*hook)) {
    // The adapter has lost its video, so a new search is set, unless one is pending or the caller
    // only wants to look.
    if (!check_only && !preload_timer_pending()) search_again(1s);
    return {false, "no_fill"};
  }
  if (const auto reason = placement ? limit_reached(*hook, *placement) : std::nullopt) return {false, *reason};
  return {true, mediation_.tivoro_settings.force_show_rewarded ? "ready" : "videos_disabled"};
}

std::optional<std::string> VideoUnit::limit_reached(const Hook& hook, const std::string& placement) {
  const auto limits = hook.view_limits.find(placement);
  if (limits == hook.view_limits.end()) return {};
  const auto& [per_day, per_hour] = limits->second;
  const auto reached = [](std::optional<double> limit, int views) { return limit && *limit <= views; };
  // A limit of 0 is reached even with no views, which turns the placement off. With a limit of 3,
  // two views pass and the third reaches it; an unset limit is never reached.
  if (reached(per_day, 0) || reached(per_hour, 0)) return "hookname_disabled";

  const EngineData::Views views = mediation_.data.recent_views(placement);
  if (reached(per_hour, views.hour)) return "hour_cap_reached";
  if (reached(per_day, views.day)) return "day_cap_reached";
  return {};
}

void VideoUnit::show_video(const PlacementName& placement) {
  if (const auto& overrides = mediation_.switches.overrides) return overrides->show_video();
  const auto* show = can_serve() ? show_operation() : nullptr;
  if (!show) return;

  const Hook& hook = *road_map_.current();
  mediation_.log("show rewarded video from {}", hook.p);
  ad_break_.hide_other_ads();
  // The view counts against the placement's limits from the request to show, not from its success.
  if (placement) mediation_.data.add_view(*placement);
  ad_break_.show_ad_loading_screen(true);
  (*show)(hook);
  // Comes after the show, because it sets the counter to 0 and leaves no current hook.
  road_map_.count_show(hook);
}

void VideoUnit::search_again(Millis delay) {
  // With automatic loading off, no timer is set here and the next search has to be started by a
  // call to `preload_video`.
  if (mediation_.switches.auto_load_video) set_preload_timer(delay);
}

void VideoUnit::on_answer(const AdAnswer& answer) {
  switch (answer.action) {
    case AdAction::preload: on_preload(answer); break;
    case AdAction::displayed:
      rewarded_video_success_ = false;
      ad_break_.count_display(answer);
      ad_break_.on_ios_ads_event(AdBreak::GameAudio::off);
      break;
    case AdAction::playback_ended:
      ad_break_.global_last_ad_shown = mediation_.now();
      ad_break_.was_tried_before = true;
      // Remembered for `closed`: after a rewarded playback it reports nothing more, while a video
      // closed without one is reported as not rewarded.
      rewarded_video_success_ = answer.success;
      report_playback(answer.success);
      ad_break_.on_ios_ads_event(AdBreak::GameAudio::on);
      break;
    case AdAction::closed:
      if (!rewarded_video_success_) report_playback(false);
      rewarded_video_success_ = false;
      ad_break_.on_ios_ads_event(AdBreak::GameAudio::on);
      break;
    default: break;
  }
}

void VideoUnit::on_preload(const AdAnswer& answer) {
  // Drops an answer that is late, repeated or from another provider.
  if (!road_map_.accept(answer, mediation_.now())) return;
  // Must precede `search_again`, or it would cancel the retry just set.
  cancel_preload_timer();
  if (!answer.success) search_again(mediation_.timings.video_preload_delay);
  // Last, because a listener may show the video at once.
  engine().events.dispatch(RewardedVideoEvent{AdAction::preload, answer.success});
}

void VideoUnit::report_playback(bool rewarded) {
  engine().events.dispatch(RewardedVideoEvent{AdAction::playback_ended, rewarded});
  search_again(mediation_.timings.video_preload_delay);
  ad_break_.bring_banner_back();
}

}  // namespace quillbee::lib_ads
