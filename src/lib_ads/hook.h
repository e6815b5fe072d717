#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/device/plugins.h"

namespace quillbee::lib_ads {

// The provider key of the maker's own house ads.
inline constexpr std::string_view house_provider = "tivoro";

enum class HookType {
  interstitial,
  interstitial_video,  // a skippable video, served and answered as an interstitial
  rewarded_video,
  banner,
  panel,
  unknown,  // starts its provider but joins no unit
};

// The kinds of ad, each with a waterfall of its own.
enum class Unit { interstitial, video, banner, panel };

// How often rewarded videos may be watched at one placement.
struct ViewLimits {
  std::optional<double> shows_per_day;
  std::optional<double> shows_per_hour;
};

// One ad unit of one network. The short names are the keys of the mediation settings.
// An empty text is a value like any other; only an absent one is missing.
struct Hook {
  static constexpr double default_cap = 1;

  std::string p;  // the provider key
  HookType ty = HookType::unknown;

  // What adapters read.
  std::optional<std::string> pid;     // the network's first id
  std::optional<std::string> sid;     // its second id
  std::optional<std::string> tid;     // the cross-promotion or reward id
  std::optional<std::string> yAlign;  // "top" or "bottom"
  std::optional<std::string> size;
  std::optional<std::string> banner_size;
  std::optional<double> banner_width;
  std::optional<double> banner_height;
  std::optional<std::string> url_params;

  // What the waterfalls read.
  double pr = 0;                                               // the lowest is tried first
  double cap = default_cap;                                    // shows in one cycle
  bool s = false;                                              // may show at the first decision of a run
  bool fpe = false;                                            // not straight after an ad of the same provider
  std::optional<std::string> mid;                              // hooks of one group share their count of shows
  std::map<std::string, ViewLimits, std::less<>> view_limits;  // by placement name

  // What the waterfalls write.
  int displayed = 0;
  bool success = false;             // of the last answer
  std::optional<Seconds> last_try;  // when that came

  Json source;  // every key as the settings gave it, for the developer tools

  bool capped() const { return displayed >= cap; }
  bool is_house_ad() const { return p == house_provider; }
};

// Takes a value of the wrong kind for an absent one.
Hook read_hook(const Json& record);
// With what the waterfall has written, for a developer to read.
Json to_record(const Hook& hook);

std::optional<Unit> unit_of(HookType type);
std::string_view name_of(Unit unit);

}  // namespace quillbee::lib_ads
