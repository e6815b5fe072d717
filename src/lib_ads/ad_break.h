#pragma once

#include <optional>

#include "lib_ads/banner_unit.h"
#include "lib_ads/loading_cover.h"
#include "lib_ads/panel_unit.h"

namespace quillbee::lib_ads {

// What happens around every full-screen ad, interstitial or rewarded: the other ads and the game's sound make way
// for it, and the next one has to keep its distance.
class AdBreak : public Owner {
 public:
  AdBreak(Mediation& mediation, BannerUnit& banners, PanelUnit& panels)
      : Owner(mediation.engine), mediation_(mediation), banners_(banners), panels_(panels) {}

  Seconds global_last_ad_shown{};
  bool was_tried_before = false;
  bool ads_displayed_logging = true;

  // The first decision of a run goes by the hook alone, every later one by the time since the last ad.
  bool should_show_interstitial(const Hook& hook);

  void hide_other_ads();
  // Takes any cover down, and with `show` puts a new one up. Unforced, only where the settings ask for covers.
  void show_ad_loading_screen(bool show, bool force = false);

  void count_display(const AdAnswer& answer);
  void bring_banner_back() { banners_.set_preload_timer(1s); }

  enum class GameAudio { off, on };
  // On iOS the game would otherwise go on sounding beneath the ad.
  void on_ios_ads_event(GameAudio mode);

 private:
  Mediation& mediation_;
  BannerUnit& banners_;
  PanelUnit& panels_;
  Ref<LoadingCover> ad_loading_screen_;
};

}  // namespace quillbee::lib_ads
