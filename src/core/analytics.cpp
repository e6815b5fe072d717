/*
 * Passes the game's events to up to three analytics plug-ins. Each init function checks the
 * settings, looks its plug-in up and keeps the pointer; while that pointer is null, the reporting
 * functions skip the plug-in. Both forms of `logEvent` go through `begin_event`, which checks the
 * edition, writes the debug line and reports to Google Analytics, and then they shape the same
 * event for Firebase. GameAnalytics has its own path through `log`.
 */
#include "core/analytics.h"

#include <algorithm>

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

// What Firebase accepts, in bytes.
constexpr size_t longest_name = 40;
constexpr size_t longest_value = 100;

}  // namespace

bool Analytics::init_google_analytics() {
  const Settings& settings = context_.tivoro_settings;
  // An empty `gaId` counts as switched off, just like the two flags.
  if (!settings.showAds || !settings.google_analytics || settings.gaId.empty()) return false;
  google_analytics_ = context_.engine.plugins.find("plugin.google_analytics");
  if (google_analytics_) google_analytics_->call("init", settings.appName, settings.gaId);
  return google_analytics_ != nullptr;
}

bool Analytics::init_firebase_analytics() {
  const Settings& settings = context_.tivoro_settings;
  if (!settings.showAds || !settings.google_firebase || !settings.nativeEnterprise) return false;
  // Firebase is left out in the simulator even when the settings ask for it, so `firebase_` stays
  // null there.
  if (context_.engine.system.info().is_simulator()) return false;
  firebase_ = context_.engine.plugins.find("plugin.firebase_analytics");
  if (!firebase_) return false;
  firebase_->call("init");
  firebase_->call("set_debug_mode", settings.debug);
  return true;
}

bool Analytics::init_gameanalytics(bool follow_scene_manager) {
  const Settings& settings = context_.tivoro_settings;
  if (settings.gameanalytics_game_key.empty() || settings.gameanalytics_secret_key.empty()) return false;
  gameanalytics_ = context_.engine.plugins.find("plugin.gameanalytics");
  if (!gameanalytics_) return false;
  // The vendor identifier is requested only for the iTunes target; elsewhere its setting has no
  // effect.
  const bool on_itunes = settings.targetPlatform == Target::itunes;
  const Json options = {{"game_key", settings.gameanalytics_game_key},
                        {"secret_key", settings.gameanalytics_secret_key},
                        {"build_name", settings.app_version},
                        {"debug", settings.debug},
                        {"run_in_simulator", true},
                        {"follow_scene_manager", follow_scene_manager},
                        {"submit_system_info", true},
                        {"submit_unhandled_errors", true},
                        {"use_vendor_identifier", on_itunes && settings.ios_use_vendor_identifier_for_gameanalytics}};
  gameanalytics_->call("init", options);
  return true;
}

bool Analytics::logEvent(std::string_view category, std::string_view action,
                         std::optional<std::string_view> label) const {
  if (!begin_event(category, action, label)) return false;
  // Google Analytics was already served by `begin_event`, so the event counts as reported even
  // without Firebase.
  if (!firebase_) return true;
  if (category == "errors") {
    // Action "load" with label "timeout" is sent as "load timeout", without the label just as
    // "load". Error texts are not shortened.
    firebase_->call("log_error", label ? fmt::format("{} {}", action, *label) : std::string(action));
    return true;
  }
  const std::string name = firebase_prep_string(action, longest_name);
  // A missing label becomes "not_set" for Firebase, whereas `begin_event` gives Google Analytics
  // "nil". Action "start" without a label thus arrives as the parameter "start" = "not_set".
  const std::string value = firebase_prep_string(label.value_or("not_set"), longest_value);
  firebase_->call("log_event", category, Json::object({{name, value}}));
  return true;
}

bool Analytics::logEvent(std::string_view category, const Json& parameters) const {
  if (parameters.is_null()) return false;
  // A single value has no members to send, and an error report is one text, so both are turned
  // into text and take the other form. A null was turned away above.
  if (!parameters.is_structured() || category == "errors") return logEvent(category, to_text(parameters), std::nullopt);
  // Google Analytics gets the whole structure as text in place of the action; only Firebase gets
  // the members one by one.
  if (!begin_event(category, to_text(parameters), std::nullopt)) return false;
  print_r(context_, parameters, fmt::format("## logEvent: {}", category));
  if (!firebase_) return true;

  Json prepared = Json::object();
  for (const auto& [key, value] : parameters.items()) {
    if (value.is_null()) continue;
    // Keys that agree in their first 40 bytes share one slot, and the later value replaces the
    // earlier.
    Json& slot = prepared[firebase_prep_string(key, longest_name)];
    // Numbers and booleans keep their type. Other values, nested structures included, become text
    // of at most 100 bytes.
    slot = value.is_boolean() || value.is_number() ? value : Json(firebase_prep_string(to_text(value), longest_value));
  }
  firebase_->call("log_event", category, prepared);
  return true;
}

bool Analytics::logScreen(std::string_view screen_name) const {
  if (!context_.tivoro_settings.showAds) return false;
  log_("logScreen analytics screen_name : {}", screen_name);
  for (Plugin* plugin : {google_analytics_, firebase_}) {
    if (plugin) plugin->call("log_screen", screen_name);
  }
  return true;
}

bool Analytics::log(const Json& event, std::string_view category) const {
  if (!gameanalytics_ || field(event, "event_id").is_null()) return false;
  gameanalytics_->call("new_event", category, event);
  return true;
}

// What both forms of an event share; false when this edition reports nothing.
bool Analytics::begin_event(std::string_view category, std::string_view action,
                            std::optional<std::string_view> label) const {
  if (!context_.tivoro_settings.showAds) return false;
  log_("logEvent analytics category : {} {} {}", category, action, label.value_or("nil"));
  if (google_analytics_) google_analytics_->call("log_event", category, action, label.value_or("nil"));
  return true;
}

std::string Analytics::firebase_prep_string(std::string_view text, size_t limit) const {
  // The limit counts bytes, not characters: a name of 43 bytes keeps its first 40, and a shorter
  // one passes whole. Line breaks become spaces one for one, so the length does not change
  // afterwards.
  std::string prepared(text.substr(0, limit));
  std::ranges::replace(prepared, '\n', ' ');
  log_("firebase_prep_string: {}", prepared);
  return prepared;
}

}  // namespace quillbee::core
