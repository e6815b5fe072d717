#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/context.h"
#include "core/debug_log.h"
#include "engine/device/network.h"
#include "engine/owner.h"
#include "services/crosspromo/game_list.h"

namespace quillbee::services {

// The resource folder of the cross-promotion's pictures, and of a built-in list with its icons.
inline constexpr const char* crosspromo_folder = "cross_v3/";

struct NewCrosspromoAppsEvent {
  static constexpr std::string_view event_name = "new_crosspromo_apps";

  bool status = false;  // true: there are games that the player has not seen; false: the grid has shown them
};

// Keeps the list of games and their icons in the documents directory, and refreshes them daily. It lives for
// the run, so replies and icons still arrive after the screen that wanted them has closed.
class GameCatalogue : private Owner {
 public:
  explicit GameCatalogue(core::Context& core) : Owner(core.engine), core_(core) {}

  // The list, if it is fresh and all its icons are here. Otherwise it asks for what is lacking: watch
  // `all_icons_present` and then call again.
  std::optional<GameList> load_game_list();
  // Brings the list and its "new" marks up to date, but leaves the icons until a screen needs them.
  void load_in_background();
  // Also starts fetching the icons that are missing.
  void save_game_list(GameList list);

  // False without a cached list.
  bool all_icons_present() const;
  // Nothing in an edition that has none.
  std::optional<GameList> built_in_list() const;

 private:
  struct Icon {
    std::string address;
    std::string file;
  };

  std::optional<GameList> load();
  bool daily_refresh_due() const;
  void ask_for_download();
  void request_game_list();
  void on_game_list_reply(const HttpResponse& response);
  void download_next_icon();
  std::optional<Icon> first_missing_icon(const GameList& list) const;
  bool has_icon(const std::string& file) const;

  std::optional<GameList> read_cached_list() const;
  Json read_list_version() const;
  void save_list_version(const Json& version) const;

  core::Context& core_;
  core::DebugLog log_{core_, "MORE TIVORO GAMES", core::DebugLog::Style::ward_step};
  std::optional<GameList> data_;  // the list that was saved last in this run
  mutable std::set<std::string> whole_icons_;
  Handle icon_download_;
  bool skip_icon_download_ = false;
  int daily_refresh_count_ = 0;
};

}  // namespace quillbee::services
