/*
 * Turns a network's own status words into outcomes that the adapter can act on. `translate` picks
 * the word table by the report's type, and the `meaning` overload for that table compares the
 * status with each word in turn. The first match gives the unit, the analytics action and, except
 * for clicks, the action for the mediation engine. No state is kept, so the result depends only on
 * the arguments. The action names are literals, so an outcome's view of them stays valid after the
 * report is gone.
 */
#include "lib_ads/adapters/statuses.h"

#include "core/json_values.h"

namespace quillbee::lib_ads::adapters {
namespace {

// The order of the tests decides when a table uses one word twice: the earlier meaning wins. An
// error counts as closed, since interstitials have no end of playback to fail.
std::optional<Outcome> meaning(const InterstitialWords& words, std::string_view status) {
  constexpr Unit unit = Unit::interstitial;
  if (status == words.loaded) return Outcome{unit, "interstitial_loaded", AdAction::preload, true};
  // Only here can `has_info` be set, and a profile turns it off with `noads_has_info`.
  if (status == words.noads) return Outcome{unit, "interstitial_noads", AdAction::preload, false, words.noads_has_info};
  if (status == words.displayed) return Outcome{unit, "interstitial_displayed", AdAction::displayed};
  if (status == words.closed) return Outcome{unit, "interstitial_closed", AdAction::closed};
  if (status == words.error) return Outcome{unit, "interstitial_error", AdAction::closed};
  if (status == words.clicked) return Outcome{unit, "interstitial_clicked"};
  return {};
}

// The end of playback and the closing are separate outcomes. Only `finished` ends playback with
// success; error, aborted and cancelled keep their own analytics actions but all end it with
// failure. With Kidoz's words, "reward" gives "rewarded_finished" and a success.
std::optional<Outcome> meaning(const VideoWords& words, std::string_view status) {
  constexpr Unit unit = Unit::video;
  if (status == words.loaded) return Outcome{unit, "rewarded_loaded", AdAction::preload, true};
  if (status == words.noads) return Outcome{unit, "rewarded_noads", AdAction::preload, false};
  if (status == words.displayed) return Outcome{unit, "rewarded_displayed", AdAction::displayed};
  if (status == words.finished) return Outcome{unit, "rewarded_finished", AdAction::playback_ended, true};
  if (status == words.error) return Outcome{unit, "rewarded_error", AdAction::playback_ended, false};
  if (status == words.aborted) return Outcome{unit, "rewarded_aborted", AdAction::playback_ended, false};
  if (status == words.cancelled) return Outcome{unit, "rewarded_cancelled", AdAction::playback_ended, false};
  if (status == words.closed) return Outcome{unit, "rewarded_closed", AdAction::closed};
  if (status == words.clicked) return Outcome{unit, "rewarded_clicked"};
  return {};
}

// A banner's load is answered with `show` and not `preload`, which is why `answers_load` accepts
// both.
std::optional<Outcome> meaning(const BannerWords& words, std::string_view status) {
  constexpr Unit unit = Unit::banner;
  if (status == words.loaded) return Outcome{unit, "banner_loaded", AdAction::show, true};
  if (status == words.noads) return Outcome{unit, "banner_noads", AdAction::show, false};
  if (status == words.clicked) return Outcome{unit, "banner_clicked"};
  return {};
}

// `PanelWords` has no usual words to fall back on, so a profile must name each one it wants
// translated.
std::optional<Outcome> meaning(const PanelWords& words, std::string_view status) {
  constexpr Unit unit = Unit::panel;
  if (status == words.loaded) return Outcome{unit, "panel_loaded", AdAction::preload, true};
  if (status == words.noads) return Outcome{unit, "panel_noads", AdAction::preload, false};
  if (status == words.displayed) return Outcome{unit, "panel_displayed", AdAction::displayed};
  if (status == words.closed) return Outcome{unit, "panel_closed", AdAction::closed};
  return {};
}

}  // namespace

std::optional<Outcome> translate(const Statuses& statuses, std::string_view type, std::string_view status) {
  // This must come before the tables. A status equal to `ignored` would otherwise match the first
  // word set to `ignored`, such as the default interstitial error, and be taken for a real report.
  if (status == ignored) return {};
  // Interstitial words are always there, whereas the other three types need a table in the
  // profile. A banner report without `BannerWords` falls through and gives nothing.
  if (type == "interstitial") return meaning(statuses.interstitial, status);
  if (type == "rewardedVideo" && statuses.video) return meaning(*statuses.video, status);
  if (type == "banner" && statuses.banner) return meaning(*statuses.banner, status);
  if (type == "panelView" && statuses.panel) return meaning(*statuses.panel, status);
  return {};
}

// Returns a copy, so the text does not depend on the record's lifetime.
std::string text_of(const Json& record, std::string_view key) {
  return core::as_text(core::field(record, key)).value_or("");
}

}  // namespace quillbee::lib_ads::adapters
