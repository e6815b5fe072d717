/*
 * Adjusts the default waits to the game's settings, once, at construction. Later steps overwrite
 * earlier ones, so their order decides which value holds.
 */
#include "lib_ads/timings.h"

#include "core/settings.h"

namespace quillbee::lib_ads {

Timings::Timings(const core::Settings& settings) : change_scene_max_counter(settings.change_scene_max_counter) {
  if (settings.debug) {
    reinit_suspend_time = 10min;
    no_fill_retry_time = 10s;
  }

  for (const auto& [unit, seconds] : {std::pair{Unit::banner, settings.preload_time_banner},
                                      {Unit::interstitial, settings.preload_time_interstitial},
                                      {Unit::video, settings.preload_time_video},
                                      {Unit::panel, settings.preload_time_panel}}) {
    // A unit without a value of its own keeps the default; a value of 3 gives 3 s.
    if (seconds) preload_after_time[unit] = Millis{1s} * *seconds;
  }

  // Comes after the loop, so these waits win over the game's own for interstitials and videos.
  if (settings.ironsource_mediation) {
    loop_retry_time = 5s;
    preload_after_time[Unit::interstitial] = 10s;
    preload_after_time[Unit::video] = 12s;
    video_preload_delay = 2s;
  }
}

}  // namespace quillbee::lib_ads
