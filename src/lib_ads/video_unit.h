#pragma once

#include "lib_ads/ad_break.h"
#include "lib_ads/ad_unit.h"

namespace quillbee::lib_ads {

// Videos that the player chooses to watch for a reward. One is kept loaded.
class VideoUnit final : public AdUnit {
 public:
  VideoUnit(Mediation& mediation, AdBreak& ad_break) : AdUnit(mediation, Unit::video), ad_break_(ad_break) {}

  // Walks on to the next hook that may be asked for a video.
  void preload_video();
  VideoReadiness is_video_ready(const PlacementName& placement, bool check_only);
  void show_video(const PlacementName& placement = {});

 private:
  void on_preload_timer() override { preload_video(); }
  void on_answer(const AdAnswer& answer) override;

  // Why the placement may not show the hook's video now, if it may not.
  std::optional<std::string> limit_reached(const Hook& hook, const std::string& placement);
  void search_again(Millis delay);
  void on_preload(const AdAnswer& answer);
  void report_playback(bool rewarded);

  AdBreak& ad_break_;
  bool rewarded_video_success_ = false;  // the video on the screen has reported its reward
};

}  // namespace quillbee::lib_ads
