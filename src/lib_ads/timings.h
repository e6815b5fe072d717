#pragma once

#include <map>

#include "engine/clock.h"
#include "lib_ads/hook.h"

namespace quillbee::core {
struct Settings;
}

namespace quillbee::lib_ads {

// The waits and limits of the mediation engine.
struct Timings {
  explicit Timings(const core::Settings& settings);

  Millis min_time_between_ads = 60s;
  Millis reinit_suspend_time = 1h;  // in the background for longer, the engine starts anew
  Millis no_fill_retry_time = 60s;  // the rest of a hook that had no ad
  Millis loop_retry_time = 45s;     // after a whole pass without an ad
  int change_scene_max_counter;
  // From an application of the settings to a unit's first load.
  std::map<Unit, Millis> preload_after_time{
      {Unit::banner, 1s}, {Unit::interstitial, 7s}, {Unit::video, 5s}, {Unit::panel, 5s}};
  // From the end of an ad to the next load.
  Millis interstitial_preload_delay = 1s;
  Millis video_preload_delay = 100ms;
};

}  // namespace quillbee::lib_ads
