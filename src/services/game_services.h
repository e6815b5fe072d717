#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/context.h"
#include "core/debug_log.h"
#include "engine/owner.h"

namespace quillbee::services {

// The outcome of an operation of `GameServices`.
struct GameServicesEvent {
  static constexpr std::string_view event_name = "gameServicesEvent";

  std::string action;
  bool status = false;
  std::optional<std::string> real_name;  // the caller's label, the achievements as JSON, or a save's contents
  std::optional<std::string> value;      // the caller's number, or a save's description

  bool operator==(const GameServicesEvent&) const = default;
};

struct LeaderboardOptions {
  enum class TimeSpan { all_time, weekly, daily };

  bool friends_only = false;
  std::optional<TimeSpan> time_span;
};

// With both of these, a silent save never replaces a cloud save that has got further.
struct SaveLevels {
  std::function<std::optional<double>(const std::string& contents)> of_save;
  std::function<std::optional<double>()> on_device;
};

// Sign-in, leaderboards, achievements and cloud saves of the "play" edition. It starts itself 100 ms after it
// is made. While the player is signed out every request is refused; nothing is queued or retried. An empty id or
// file name counts as none: the request is not made and nothing is reported.
//
// A call to the plug-in that has a result takes one object, in which "request" is a number. The result is the
// plug-in event "GameServicesResult" with the same "request", and with "is_error" true for a failure.
class GameServices : private Owner {
 public:
  using Label = std::optional<std::string>;

  explicit GameServices(core::Context& core, SaveLevels levels = {});

  // False when it does not start: in another edition, or because it runs or is starting already.
  bool init();
  bool initialized() const { return initialized_; }
  bool initializing() const { return initializing_; }

  void login(bool user_initiated = false);
  void logout();
  // With `report` the answer also goes out as the event "check_signin".
  bool is_connected(bool report = false);

  // All leaderboards when none is named.
  void show_leaderboard(const std::optional<std::string>& leaderboard_id = {}, LeaderboardOptions options = {});
  void submit_leaderboard_score(const std::string& leaderboard_id, double score, const Label& real_name = {});

  void show_achievements();
  void increment_achievement(const std::string& achievement_id, int steps = 1, const Label& real_name = {});
  void unlock_achievement(const std::string& achievement_id, const Label& real_name = {});
  void load_achievements(bool reload = false);
  void submit_event(const std::string& event_id, int steps = 1, const Label& real_name = {});

  void show_snapshots_dialog(const std::string& title = "My Savegames");
  // A silent save reports nothing, unless the cloud save cannot be opened.
  void save_snapshot(const std::string& filename, const std::string& save_data, const std::string& description,
                     bool silent = false);
  // With `check` the answer is "check_load_game" instead of "load_game".
  void open_snapshot(const std::string& filename, bool check = false);
  void load_snapshots(bool reload = false);
  void delete_snapshot(const std::string& filename);

 private:
  struct Result {
    bool ok = false;
    Json fields;
  };
  struct Snapshot {
    std::string contents;
    std::optional<std::string> description;
  };
  using OnResult = std::function<void(const Result&)>;

  void request(std::string_view call, Json parameters, OnResult on_result = {});
  void on_plugin_event(const PluginEvent& event);
  // Sends the event with the request's success as its status.
  OnResult reporter(GameServicesEvent event);
  // Sends the failure, if there is one, unless the player is signed in.
  bool require_sign_in(const std::optional<GameServicesEvent>& failure = {});
  // Sends the failure unless the save could be opened.
  void with_snapshot(const std::string& filename, bool create, GameServicesEvent failure,
                     std::function<void(const Snapshot&)> use);
  bool is_further_than_device(const Snapshot& save) const;
  void send(const GameServicesEvent& event) const;

  core::Context& core_;
  SaveLevels levels_;
  core::DebugLog log_{core_, "LIB_GPGS"};
  Plugin* plugin_ = nullptr;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<int, OnResult> awaited_;
  int last_request_ = 0;
};

}  // namespace quillbee::services
