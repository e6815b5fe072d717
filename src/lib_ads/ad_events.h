// What adapters tell the mediation engine, and what the engine tells the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/plugins.h"

namespace quillbee::lib_ads {

enum class AdAction {
  preload,         // a load has its outcome, in `success`
  displayed,       // the ad is on the screen
  closed,          // it has left the screen
  playback_ended,  // rewarded videos: `success` tells that the reward is earned
  show,            // banners: a load has its outcome, and a loaded banner is on the screen
  clicked,         // house ads only
  is_loaded,       // house ads only
};

// The fields of an adapter's four events. It may be sent from inside the call that it answers.
struct AdAnswer {
  std::string provider;
  AdAction action = AdAction::preload;
  bool success = false;
  std::optional<std::string> info;  // why a load failed
  Json _event;                      // the native record that it was made from, if any
  Json data;                        // the network's reward data, if any
};

// Also for skippable videos.
struct InterstitialEvent : AdAnswer {
  static constexpr std::string_view event_name = "interstitial_event";
};

// For rewarded videos.
struct VideoEvent : AdAnswer {
  static constexpr std::string_view event_name = "video_event";
};

struct BannerEvent : AdAnswer {
  static constexpr std::string_view event_name = "banner_event";
};

struct PanelEvent : AdAnswer {
  static constexpr std::string_view event_name = "panel_event";
};

// For the game: a rewarded video has loaded or not (`preload`), or has earned its reward or not (`playback_ended`).
struct RewardedVideoEvent {
  static constexpr std::string_view event_name = "rewarded_video_event";

  AdAction action = AdAction::preload;
  bool success = false;
};

// For the game: an interstitial has left the screen.
struct InterstitialCloseEvent {
  static constexpr std::string_view event_name = "interstitialClose";
};

// How a start of the mediation engine goes.
struct LibAdsEvent {
  static constexpr std::string_view event_name = "lib_ads_v2_event";

  std::string phase;   // "pre_init" or "init"
  std::string result;  // of "init": "initialized" or "ads_disabled"
  std::string info;    // why ads are disabled: "ads_disabled", "is_simulator" or "no_provider_mode"

  bool operator==(const LibAdsEvent&) const = default;
};

}  // namespace quillbee::lib_ads
