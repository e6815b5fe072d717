#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillbee::lib_ads::house {

enum class Status { loaded, noads, displayed, clicked, closed, display_error };

constexpr std::string_view name_of(Status status) {
  switch (status) {
    case Status::loaded: return "loaded";
    case Status::noads: return "noads";
    case Status::displayed: return "displayed";
    case Status::clicked: return "clicked";
    case Status::closed: return "closed";
    case Status::display_error: break;
  }
  return "display_error";
}

// Every outcome of loading and showing a house ad, which is always an interstitial.
struct TivoroAdsEvent {
  static constexpr std::string_view event_name = "TivoroAdsEvent";

  Status status = Status::noads;
  std::optional<std::string> info;     // what went wrong
  std::optional<std::string> details;  // in the service's own words
  std::optional<std::string> url;      // of the request that was refused
  std::optional<std::string> request_id;
};

// How a call of the adapter's `init` has ended. Nothing in the game listens.
struct InitializeEvent {
  static constexpr std::string_view event_name = "lib_ads_event";

  bool success = false;  // the adapter is initialised, by this call or an earlier one
  std::string ADID;      // the advertising id
  std::string AAID;      // the same, as the service gets it
  std::string AppId;
  std::optional<std::string> info;
};

// Closes the open house ad in a debug build.
struct DebugCloseCreativeEvent {
  static constexpr std::string_view event_name = "debug_close_creative";

  bool clicked = false;
};

}  // namespace quillbee::lib_ads::house
