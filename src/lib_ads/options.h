// The arguments, answers and switches of the mediation engine's operations.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib_ads/ad_adapter.h"

namespace quillbee::lib_ads {

struct InterstitialOptions {
  bool force = false;               // skips the first-show rule and the least time between ads
  bool disable_panel_next = false;  // becomes `panel_disabled_on_next_show` when the ad shows
};

// In these four, `keep` leaves the game's wish (`keep_banner_hidden`, `keep_panel_hidden`) as it is.
struct ShowBannerOptions {
  bool next = false;  // moves on to the following hook
  bool keep = false;
};
struct HideBannerOptions {
  bool destroy = false;  // frees the views too
  bool keep = false;
};
struct ShowPanelOptions {
  bool hide = false;  // only records the wish for no panels; one on the screen stays
  bool keep = false;
};
struct HidePanelOptions {
  bool keep = false;
};

// Where in the game a rewarded video is asked for. The settings may limit the views of each place.
using PlacementName = std::optional<std::string>;

struct VideoReadiness {
  bool ready = false;
  std::string reason;

  bool operator==(const VideoReadiness&) const = default;
};

// Put in place of three of the engine's operations, to try rewarded videos without a network.
struct Overrides {
  std::function<VideoReadiness()> is_video_ready;
  std::function<bool(Unit)> ad_unit_enabled;
  std::function<void()> show_video;
};

// The fields of the engine that its callers may write.
struct Switches {
  bool keep_banner_hidden = false;
  bool keep_panel_hidden = true;
  bool panel_disabled_on_next_show = false;  // the next `show_panel` shows nothing, and clears this
  bool tivoro_banner_disabled = true;        // the house banner
  bool auto_load_video = true;

  // When set, no search for a rewarded video starts unless it answers true.
  std::function<bool()> check_allow_video_ads;
  // In debug builds, gets every answer about interstitials after the engine has handled it.
  std::function<void(const InterstitialEvent&)> on_interstitial_event_test;
  // Where the adapters come from while simulated ads stand in for the networks.
  std::function<AdAdapter*(const std::string& provider)> get_simulated_plugin;
  std::optional<Overrides> overrides;
};

}  // namespace quillbee::lib_ads
