/*
 * Gives a canned answer to each service the game asks, so that a player whose options carry this
 * server's address can run without the real ones. The two builders below make the longer answers
 * as JSON, and the constructor turns them into text and ties each to its path.
 */
#include "play/working_services.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "lib_ads/house/served_ad.h"

namespace quillbee::tests {
namespace {

// Both stores get the same list of hooks. It is parsed first, so it goes in as an array and not as
// a string.
Json ad_settings() {
  // "chartboost" with this `tid` is how the service names the house ads.
  const Json hooks = R"([{"p": "chartboost", "pid": "", "tid": "12", "ty": "interstitial", "pr": 1, "s": 1},
                         {"p": "admob", "pid": "A", "sid": "S", "ty": "interstitial", "pr": 2, "s": 1},
                         {"p": "adcolony", "pid": "V", "sid": "S", "ty": "interstitial_video", "pr": 3, "s": 1},
                         {"p": "admob", "pid": "B", "sid": "S", "ty": "banner", "pr": 4}])"_json;
  return {{"a", "quillbee4"},
          {"uh", "12"},
          {"h", "play_button,change_scene"},
          {"tba", "20"},
          {"s", {{"play", hooks}, {"amazon", hooks}}}};
}

Json game_list() {
  // Starts as null and turns into an array with the first `push_back()`. The hosts end in
  // `.invalid`, a domain reserved never to resolve.
  Json games;
  for (const char* name : {"farm", "zoo"}) {
    games.push_back({{"app_id", name},
                     {"app_name", name},
                     {"url_icon", fmt::format("cdn.invalid/icons/{}.png", name)},
                     {"url_icon_hd", fmt::format("cdn.invalid/icons/{}-hd.png", name)},
                     {"url_store", fmt::format("store.invalid/{}", name)}});
  }
  return {{"version", 7}, {"games", games}};
}

}  // namespace

WorkingServices::WorkingServices() {
  lib_ads::house::ServedAd().serve(*this);  // and a picture for every other path
  serve("/ads/get_settings_v3.php", {ad_settings().dump()});
  serve("/banners.php", {R"({"name": "bees", "url": "store.invalid/bees"})"});
  serve("/c/tivoro_rc.php", {R"({"success": true, "rd": "1", "mg": "1"})"});
  serve("/list.php", {game_list().dump()});
  // The raw string keeps both backslashes and JSON reads them as one, so the text arrives with a
  // backslash and an n, not with a line break.
  serve("/get_gdpr_config.php", {R"({"t": "We care\\nabout your privacy", "n": 1})"});
}

}  // namespace quillbee::tests
