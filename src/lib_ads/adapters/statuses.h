// The words in which a network reports, and what each of them means.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib_ads/ad_events.h"
#include "lib_ads/hook.h"

namespace quillbee::lib_ads::adapters {

// In place of a word: the adapter does not act on this outcome.
inline constexpr std::string_view ignored;

// Of the type "interstitial", under which skippable videos are reported too. The defaults are the usual words.
struct InterstitialWords {
  std::string_view loaded = "loaded";
  std::string_view noads = "noads";
  std::string_view displayed = "opened";
  std::string_view closed = "closed";
  std::string_view clicked = "clicked";
  std::string_view error = ignored;
  bool noads_has_info = true;
};

// Of the type "rewardedVideo".
struct VideoWords {
  std::string_view loaded = "loaded";
  std::string_view noads = "noads";
  std::string_view displayed = "show_video_started";
  std::string_view finished = "show_video_finished";
  std::string_view error = "show_video_error";
  std::string_view aborted = "show_video_aborted";
  std::string_view cancelled = ignored;
  std::string_view closed = ignored;
  std::string_view clicked = "clicked";
};

// Of the type "banner".
struct BannerWords {
  std::string_view loaded = "loaded";
  std::string_view noads = "noads";
  std::string_view clicked = "clicked";
};

// Of the type "panelView".
struct PanelWords {
  std::string_view loaded;
  std::string_view noads;
  std::string_view displayed;
  std::string_view closed;
};

// A type without words is ignored.
struct Statuses {
  InterstitialWords interstitial;
  std::optional<VideoWords> video = VideoWords{};
  std::optional<BannerWords> banner;
  std::optional<PanelWords> panel;
};

// What one native report comes to.
struct Outcome {
  Unit unit = Unit::interstitial;
  std::string_view analytics_action;
  std::optional<AdAction> action;  // none for a click, of which the mediation engine is not told
  bool success = false;
  bool has_info = false;

  bool answers_load() const { return action == AdAction::preload || action == AdAction::show; }
};

// Nothing for a type or a status that the network's adapter ignores.
std::optional<Outcome> translate(const Statuses& statuses, std::string_view type, std::string_view status);

// A member of a native record; empty when it is absent or not a text.
std::string text_of(const Json& record, std::string_view key);

}  // namespace quillbee::lib_ads::adapters
