/*
 * Turns the game's calls into calls on a native plug-in, and the plug-in's answers into
 * GameServicesEvent dispatches. A call that expects an answer goes through request, which numbers
 * it and keeps its callback in awaited_ until on_plugin_event sees the same number. Operations on
 * leaderboards, achievements and saves first pass require_sign_in, which holds only after a
 * successful init and so also proves that plugin_ is set. Saving, opening and deleting a save
 * begin with with_snapshot, whose callback does the rest once the save is open.
 */
#include "services/game_services.h"

#include <array>

#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::services {
namespace {

using core::as_text;
using core::field;

constexpr std::string_view plugin_name = "plugin.game_services";
constexpr std::string_view result_event = "GameServicesResult";
// Indexed by LeaderboardOptions::TimeSpan, so the order has to follow that enum: TimeSpan::daily
// is 2 and picks "daily".
constexpr std::array time_span_names{"all time", "weekly", "daily"};
constexpr int most_saves_shown = 5;

// Builds one JSON object from id to step count. An entry without a text id or a usable count is
// left out, and of two entries with the same id the later one wins.
std::string steps_by_achievement(const Json& achievements) {
  Json steps = Json::object();
  for (const Json& achievement : achievements) {
    const auto id = as_text(field(achievement, "id"));
    const auto current = core::loose_int(field(achievement, "current_steps"));
    if (id && current) steps[*id] = *current;
  }
  return core::encode_json(steps);
}

}  // namespace

GameServices::GameServices(core::Context& core, SaveLevels levels)
    : Owner(core.engine), core_(core), levels_(std::move(levels)) {
  // The listener comes before the timer because init gets its own answer as a PluginEvent too.
  listen<PluginEvent>([this](const PluginEvent& event) { on_plugin_event(event); });
  after("autoinit_timer", 100ms, [this] { init(); });
}

bool GameServices::init() {
  // A failed start leaves both flags false, so init may be called again.
  if (initialized_ || initializing_) return false;
  if (core_.tivoro_settings.targetPlatform == core::Target::play) plugin_ = engine().plugins.find(plugin_name);
  if (!plugin_) {
    log_("game services are not available here");
    return false;
  }
  if (core_.tivoro_settings.debug) plugin_->call("enable_debug");
  // Set before the request goes out: if the answer arrived during the call, setting it afterwards
  // would leave it true for good.
  initializing_ = true;
  request("init", {}, [this](const Result& result) {
    initializing_ = false;
    initialized_ = result.ok;
  });
  return true;
}

void GameServices::login(bool user_initiated) {
  // The first test is not covered by the second: before a successful init is_connected is false as
  // well, and the request would go to a plugin_ that may be null.
  if (!initialized_ || is_connected()) return;
  request("login", {{"user_initiated", user_initiated}}, [this, user_initiated](const Result& result) {
    // A missing phase equals none of the names below, so it ends as a sign-in with status false.
    const auto phase = as_text(field(result.fields, "phase"));
    if (phase == "signed_out") return send({.action = "user_logout", .status = true});
    // A player who cancels a login of their own gets "user_signin", status false and the label
    // "user_canceled_signin".
    send({.action = user_initiated ? "user_signin" : "signin",
          .status = result.ok && phase == "signed_in",
          .real_name = phase == "canceled" ? Label("user_canceled_signin") : std::nullopt});
  });
}

void GameServices::logout() {
  if (!is_connected()) return;
  plugin_->call("logout");
  send({.action = "signout", .status = true});
}

bool GameServices::is_connected(bool report) {
  // The order matters, since plugin_ is certain to be set only once initialized_ is true. An
  // answer that is not a boolean counts as not connected.
  const bool connected = initialized_ && core::as_bool(plugin_->call("is_connected")).value_or(false);
  if (report) send({.action = "check_signin", .status = connected});
  return connected;
}

void GameServices::show_leaderboard(const std::optional<std::string>& leaderboard_id, LeaderboardOptions options) {
  if (!require_sign_in()) return;
  if (!leaderboard_id) {
    plugin_->call("show_all_leaderboards");
    return;
  }
  Json parameters{{"leaderboard_id", *leaderboard_id}, {"friends_only", options.friends_only}};
  if (options.time_span) parameters["time_span"] = time_span_names.at(static_cast<size_t>(*options.time_span));
  plugin_->call("show_leaderboard", parameters);
}

void GameServices::submit_leaderboard_score(const std::string& leaderboard_id, double score, const Label& real_name) {
  // One event serves both as the refusal, with its default status of false, and as the pattern for
  // the later report. Sign-in is tested before the id, so a signed-out player gets the refusal
  // even with an empty id.
  const GameServicesEvent event{.action = "set_high_score", .real_name = real_name, .value = core::to_text(score)};
  if (!require_sign_in(event) || leaderboard_id.empty()) return;
  request("submit_score", {{"leaderboard_id", leaderboard_id}, {"score", score}}, reporter(event));
}

void GameServices::show_achievements() {
  if (require_sign_in()) plugin_->call("show_achievements");
}

void GameServices::increment_achievement(const std::string& achievement_id, int steps, const Label& real_name) {
  const GameServicesEvent event{
      .action = "increment_achievement", .real_name = real_name, .value = std::to_string(steps)};
  if (!require_sign_in(event) || achievement_id.empty() || steps <= 0) return;
  request("increment_achievement", {{"achievement_id", achievement_id}, {"steps", steps}}, reporter(event));
}

void GameServices::unlock_achievement(const std::string& achievement_id, const Label& real_name) {
  const GameServicesEvent event{.action = "unlock_achievement", .real_name = real_name};
  if (!require_sign_in(event) || achievement_id.empty()) return;
  // Only a success is passed on here; an unlock that the plug-in turns down sends no event.
  request("unlock_achievement", {{"achievement_id", achievement_id}}, [report = reporter(event)](const Result& result) {
    if (result.ok) report(result);
  });
}

void GameServices::load_achievements(bool reload) {
  const GameServicesEvent failure{.action = "get_achievements"};
  if (!require_sign_in(failure)) return;
  request("load_achievements", {{"reload", reload}}, [this, failure](const Result& result) {
    const Json& achievements = field(result.fields, "achievements");
    // A successful answer without a list of achievements is reported as a failure.
    if (!result.ok || !achievements.is_array()) return send(failure);
    send({.action = failure.action, .status = true, .real_name = steps_by_achievement(achievements)});
  });
}

void GameServices::submit_event(const std::string& event_id, int steps, const Label& real_name) {
  const GameServicesEvent failure{.action = "submit_event", .real_name = real_name, .value = std::to_string(steps)};
  if (!require_sign_in(failure) || event_id.empty() || steps <= 0) return;
  // Called directly instead of through request, so no answer is awaited and a submitted event
  // reports nothing.
  plugin_->call("increment_event", Json{{"event_id", event_id}, {"steps", steps}});
}

void GameServices::show_snapshots_dialog(const std::string& title) {
  if (!require_sign_in()) return;
  plugin_->call("show_snapshots",
                Json{{"title", title}, {"allow_add", false}, {"allow_delete", false}, {"limit", most_saves_shown}});
}

void GameServices::save_snapshot(const std::string& filename, const std::string& save_data,
                                 const std::string& description, bool silent) {
  const GameServicesEvent event{.action = "save_game"};
  // A silent save hands over no failure event, so being signed out goes unreported.
  if (!require_sign_in(silent ? std::nullopt : std::optional(event)) || filename.empty()) return;
  const Json save{{"filename", filename}, {"contents", save_data}, {"description", description}};
  with_snapshot(filename, /*create=*/true, event, [this, event, save, silent](const Snapshot& in_cloud) {
    // The device's level is read now, when the cloud save has been opened, not when the save was
    // asked for.
    if (silent && is_further_than_device(in_cloud)) return;
    // An empty callback still takes a place in awaited_; on_plugin_event then drops the answer
    // after logging it.
    request("save_snapshot", save, silent ? OnResult() : reporter(event));
  });
}

void GameServices::open_snapshot(const std::string& filename, bool check) {
  const GameServicesEvent failure{.action = check ? "check_load_game" : "load_game"};
  if (!require_sign_in(failure) || filename.empty()) return;
  with_snapshot(filename, /*create=*/false, failure, [this, action = failure.action](const Snapshot& save) {
    send({.action = action, .status = true, .real_name = save.contents, .value = save.description});
  });
}

void GameServices::load_snapshots(bool reload) {
  // No callback is given, so the answer only reaches the log.
  if (require_sign_in()) request("load_snapshots", {{"reload", reload}});
}

void GameServices::delete_snapshot(const std::string& filename) {
  const GameServicesEvent event{.action = "delete_game"};
  if (!require_sign_in(event) || filename.empty()) return;
  with_snapshot(filename, /*create=*/false, event, [this, event, filename](const Snapshot& /*save*/) {
    request("delete_snapshot", {{"filename", filename}}, reporter(event));
  });
}

// Opens the save and, when the answer comes, runs either the failure or the callback, not both.
// The failure must carry status false. Contents that are missing become an empty string, while a
// missing description stays unset.
void GameServices::with_snapshot(const std::string& filename, bool create, GameServicesEvent failure,
                                 std::function<void(const Snapshot&)> use) {
  request("open_snapshot", {{"filename", filename}, {"create", create}},
          [this, failure = std::move(failure), use = std::move(use)](const Result& result) {
            const Json& save = field(result.fields, "snapshot");
            if (!result.ok || !save.is_object()) return send(failure);
            use({.contents = as_text(field(save, "contents")).value_or(""),
                 .description = as_text(field(save, "description"))});
          });
}

bool GameServices::is_further_than_device(const Snapshot& save) const {
  // Whatever cannot be compared counts as not further, so the silent save goes ahead. With 12 in
  // the cloud and 9 on the device the save is held back; with 9 and 9 it is written.
  if (save.contents.empty() || !levels_.of_save || !levels_.on_device) return false;
  const auto saved = levels_.of_save(save.contents);
  const auto local = levels_.on_device();
  return saved && local && *local < *saved;
}

void GameServices::request(std::string_view call, Json parameters, OnResult on_result) {
  parameters["request"] = ++last_request_;
  // Stored before the call, so that an answer arriving during the call finds its callback. Numbers
  // start at 1.
  awaited_[last_request_] = std::move(on_result);
  plugin_->call(call, parameters);
}

void GameServices::on_plugin_event(const PluginEvent& event) {
  if (event.name != result_event) return;
  log_("{:-<40}", "");
  core::print_r(core_, event.fields);
  log_("{:-<40}", "");

  // A missing number becomes 0, which no request has. The entry is taken out before it runs, so a
  // second answer with the same number finds nothing, and the callback is free to make new
  // requests.
  const auto awaited = awaited_.extract(core::as_int(field(event.fields, "request")).value_or(0));
  if (!awaited || !awaited.mapped()) return;
  // Anything but an explicit true in "is_error" counts as success, a missing field included.
  awaited.mapped()({.ok = core::as_bool(field(event.fields, "is_error")) != true, .fields = event.fields});
}

GameServices::OnResult GameServices::reporter(GameServicesEvent event) {
  // The label and value come from the caller's event; the answer contributes only the status.
  return [this, event = std::move(event)](const Result& result) {
    send({.action = event.action, .status = result.ok, .real_name = event.real_name, .value = event.value});
  };
}

bool GameServices::require_sign_in(const std::optional<GameServicesEvent>& failure) {
  if (is_connected()) return true;
  log_("User not signed in");
  if (failure) send(*failure);
  return false;
}

void GameServices::send(const GameServicesEvent& event) const { engine().events.dispatch(event); }

}  // namespace quillbee::services
