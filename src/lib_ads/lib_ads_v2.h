// The ad-mediation engine, as the game sees it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lib_ads/adapter_modules.h"
#include "lib_ads/options.h"

namespace quillbee {
class Group;
}

namespace quillbee::lib_ads {

class Mediator;
struct DebugParams;

// Lives for the run and starts itself a second after it is made. Every operation may be called at any time and in
// every edition: without ads to serve, it does nothing. The fields of `Switches` are the caller's to write.
class LibAds : public Switches {
 public:
  LibAds(core::Context& core, AdapterFactories adapters);
  LibAds(const LibAds&) = delete;
  LibAds& operator=(const LibAds&) = delete;
  ~LibAds();

  // True when an ad is going up. The hook name tells where in the game the call comes from.
  bool show_interstitial(std::string_view hook_name, InterstitialOptions options = {});
  bool is_interstitial_available() const;
  // Counts scene changes, and shows an interstitial at every seventh.
  bool change_scene(std::string_view hook_name);

  // When no video is loaded, this starts a search for one and `check_is_video_ready` does not.
  VideoReadiness is_video_ready(const PlacementName& placement = {}, bool check_only = false);
  VideoReadiness check_is_video_ready(const PlacementName& placement = {}) { return is_video_ready(placement, true); }
  // The outcome comes as a RewardedVideoEvent.
  void show_video(const PlacementName& placement = {});

  void show_banner(ShowBannerOptions options = {});
  void hide_banner(HideBannerOptions options = {});
  void show_admob_banner(bool show) { show ? show_banner() : hide_banner(); }

  void show_panel(ShowPanelOptions options = {});
  void hide_panel(HidePanelOptions options = {});
  void load_kidoz_panel(ShowPanelOptions options = {}) { show_panel(options); }
  void hide_kidoz_panel(HidePanelOptions options = {}) { hide_panel(options); }

  // Whether the edition runs the unit and the settings give it hooks.
  bool ad_unit_enabled(Unit unit) const;

  // Whether displayed ads are counted for analytics.
  void set_ads_displayed_logging(bool on);
  bool get_ads_displayed_logging() const;
  // Whether house ads keep to fixed places among the interstitials, or take their turn like any network.
  void set_xp_counted_mode(bool on);
  bool get_xp_counted_mode() const;

  // A provider's real adapter; null when the build lacks it.
  AdAdapter* load_adapter(const std::string& provider);

  // For developers: a panel of buttons on the stage, for the caller to place and remove.
  Group& test(Point position = {});
  void set_debug_params(const DebugParams& params);
  // The workings behind all of the above.
  Mediator& mediator() const { return *mediator_; }

 private:
  std::unique_ptr<Mediator> mediator_;
};

}  // namespace quillbee::lib_ads
