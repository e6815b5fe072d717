/*
 * Decides whether an interstitial may show now, and clears the stage for full-screen ads: other
 * ads, loading cover and game sound. An approval restarts the waiting time at once, before the ad
 * has appeared.
 */
#include "lib_ads/ad_break.h"

#include <utility>

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {
namespace {

constexpr double silent_volume = 0.0001;

}  // namespace

bool AdBreak::should_show_interstitial(const Hook& hook) {
  const Seconds now = mediation_.now();
  // `exchange` sets the flag whatever the outcome, so even a refused first request uses up the
  // exception.
  const bool first_decision = !std::exchange(was_tried_before, true);
  // With a minimum of 60 s, an ad 50 s ago refuses and one 60 s ago allows. The absolute
  // difference keeps a clock that was set back from blocking ads until it has caught up.
  const bool allowed =
      first_decision ? hook.s : std::chrono::abs(now - global_last_ad_shown) >= mediation_.timings.min_time_between_ads;
  if (allowed) {
    global_last_ad_shown = now;
    mediation_.data.stamp("last_suspend");
  } else {
    mediation_.log("interstitial refused: {}", first_decision ? "the first of the run" : "too soon after the last");
  }
  return allowed;
}

void AdBreak::hide_other_ads() {
  banners_.hide_banner({.keep = true});
  panels_.hide_panel({.keep = true});
}

void AdBreak::show_ad_loading_screen(bool show, bool force) {
  // Applies to taking down as well: where the settings ask for no covers, a forced cover goes away
  // only with another forced call.
  if (!mediation_.tivoro_settings.show_ad_loading_screen && !force) return;
  ad_loading_screen_.destroy();
  if (show) ad_loading_screen_ = engine().stage.add<LoadingCover>();
}

void AdBreak::count_display(const AdAnswer& answer) {
  if (ads_displayed_logging && answer.provider != house_provider) mediation_.data.log_ads_displayed();
}

void AdBreak::on_ios_ads_event(GameAudio mode) {
  if (mediation_.tivoro_settings.targetPlatform != core::Target::itunes) return;
  if (mode == GameAudio::off) {
    engine().audio.pause_all();
    engine().audio.set_master_volume(silent_volume);
    return;
  }
  after(1000ms, [this] {
    engine().audio.resume_all();
    // `resume_all` also wakes the music, so it is paused again for a player who has it off, while
    // the volume is still down.
    if (!mediation_.core.session.music) mediation_.core.sounds.channels.bgMusic.pause();
    engine().audio.set_master_volume(1);
  });
}

}  // namespace quillbee::lib_ads
