/*
 * Keeps the game list, its version and the icons as files, and brings them up to date over the
 * network. Both public loads run through load, which returns the cached list or starts whatever
 * request is due and returns nothing. A reply is marked against the cached list and then saved,
 * and saving starts a chain of icon downloads. Callers get no signal when the chain ends, so they
 * have to poll the files.
 */
#include "services/crosspromo/game_catalogue.h"

#include <fmt/format.h>

#include <utility>

#include "core/cached_picture.h"
#include "core/json_values.h"
#include "core/service_reply.h"
#include "engine/engine.h"

namespace quillbee::services {
namespace {

constexpr const char* list_file = "crosspromo_v3.json";
constexpr const char* version_file = "crosspromo_v3_version_local.json";

constexpr int unknown_version = 0;
constexpr Seconds refresh_age = 24h;
constexpr int most_daily_refreshes = 20;  // in one run

// The grid holds every icon in memory at once, and the list is read again at every check for icons.
constexpr size_t largest_list = size_t{256} << 10U;
// This is 1 MiB for an icon; the list may have 256 KiB.
constexpr size_t largest_icon_file = size_t{1} << 20U;
constexpr double longest_icon_side = 1024;

bool is_icon(const HttpResponse& response) { return core::holds_picture(response, longest_icon_side); }

}  // namespace

std::optional<GameList> GameCatalogue::load_game_list() {
  // Also overrides a background load whose reply is still on its way, so that saving it fetches
  // the icons.
  skip_icon_download_ = false;
  return load();
}

void GameCatalogue::load_in_background() {
  skip_icon_download_ = true;
  load();
}

std::optional<GameList> GameCatalogue::load() {
  // Without a cached list this is no refresh: the request must then go through ask_for_download,
  // which resets the version first.
  if (core_.utils.fileExists(list_file) && daily_refresh_due()) {
    ++daily_refresh_count_;
    request_game_list();
    return std::nullopt;
  }
  auto list = read_cached_list();
  if (!list || first_missing_icon(*list)) {
    ask_for_download();
    return std::nullopt;
  }
  if (list->has_new_games()) engine().events.dispatch(NewCrosspromoAppsEvent{.status = true});
  return list;
}

// A missing record counts as last updated at 0, and so as due. While no reply comes, a waiting
// screen with all its icons gets here again every half second; the limit of 20 ends that, and the
// old list is shown after all.
bool GameCatalogue::daily_refresh_due() const {
  const Json record = core_.utils.loadTable(version_file).value_or(Json());
  const Seconds last_update = core::as_seconds(core::field(record, "last_update")).value_or(0s);
  return last_update + refresh_age <= engine().clock.wall() && daily_refresh_count_ < most_daily_refreshes;
}

void GameCatalogue::ask_for_download() {
  // The list has already been saved in this run, so only icons can be lacking.
  if (data_) return download_next_icon();
  // A service that is told the current version may answer without the games.
  save_list_version(unknown_version);
  request_game_list();
}

void GameCatalogue::request_game_list() {
  const core::Settings& settings = core_.tivoro_settings;
  const std::string url =
      fmt::format("{}?store={}&app={}&version={}", settings.service_url(settings.crosspromo_service, "/list.php"),
                  to_string(settings.targetPlatform), settings.more_games_app_id, core::to_text(read_list_version()));
  log_("asking {}", url);
  engine().http.get(*this, {.url = url, .size_limit = largest_list},
                    [this](const HttpResponse& response) { on_game_list_reply(response); });
}

void GameCatalogue::on_game_list_reply(const HttpResponse& response) {
  if (response.network_error) return log_("network error: {}", *response.network_error);
  auto reply = parse_game_list_reply(response.body);
  if (!reply) return log_("the reply is no game list");

  // Saved even when the reply has no games: the cached list then stays, and counts as fresh for
  // another 24 hours.
  save_list_version(reply->version);
  GameList& list = reply->list;
  if (list.games.empty()) return;
  // Must be read before save_game_list overwrites the file. Without an earlier list from the web
  // nothing is marked, or a first download would badge every game.
  if (const auto previous = read_cached_list(); previous && previous->from_web) list.mark_new_since(*previous);
  if (list.has_new_games()) engine().events.dispatch(NewCrosspromoAppsEvent{.status = true});
  save_game_list(std::move(list));
}

void GameCatalogue::save_game_list(GameList list) {
  core_.utils.saveTable(list_to_cache(list), list_file);
  data_ = std::move(list);
  // The exchange makes the skip hold for one save only.
  if (!std::exchange(skip_icon_download_, false)) download_next_icon();
}

// One at a time, in list order. A failure ends the chain.
void GameCatalogue::download_next_icon() {
  // An active download calls this again when it succeeds, so a second caller has nothing to do.
  if (!data_ || icon_download_.active()) return;
  const auto icon = first_missing_icon(*data_);
  if (!icon) return;

  const HttpRequest request{.url = core_.tivoro_settings.network_mode + icon_download_address(icon->address),
                            .size_limit = largest_icon_file};
  // The file name is copied into the callback, because icon is gone when the download ends.
  const auto on_done = [this, file = icon->file](bool saved, const HttpResponse& /*response*/) {
    if (!saved) return log_("could not fetch {}", file);
    download_next_icon();
  };
  icon_download_ = engine().http.download(*this, request, icon->file, on_done, is_icon);
}

std::optional<GameCatalogue::Icon> GameCatalogue::first_missing_icon(const GameList& list) const {
  for (const CrosspromoGame& game : list.games) {
    const std::string& address = core_.suffix == "-hd" ? game.url_icon_hd : game.url_icon;
    const auto file = icon_file_name(address);
    // An address without a usable file name does not count as missing. It could never be fetched,
    // and the screen would wait for it in vain.
    if (file && !has_icon(*file)) return Icon{.address = address, .file = *file};
  }
  return std::nullopt;
}

// The whole list is gone through after every download, so each icon is decoded only once.
bool GameCatalogue::has_icon(const std::string& file) const {
  // The file may have been removed since it was decoded, so its presence is still checked.
  if (whole_icons_.contains(file)) return core_.utils.fileExists(file);
  if (!core::has_cached_picture(engine(), file)) return false;
  whole_icons_.insert(file);
  return true;
}

// Goes by the saved list, not data_, so it can also answer before anything was saved in this run.
bool GameCatalogue::all_icons_present() const {
  const auto list = read_cached_list();
  return list && !first_missing_icon(*list);
}

std::optional<GameList> GameCatalogue::built_in_list() const {
  const std::string file =
      fmt::format("{}crosspromo_v3_{}.json", crosspromo_folder, to_string(core_.tivoro_settings.targetPlatform));
  const auto games = core_.utils.loadTable(file, Directory::resource);
  if (!games) return std::nullopt;
  return list_from_array(*games);
}

std::optional<GameList> GameCatalogue::read_cached_list() const {
  const auto record = core_.utils.loadTable(list_file);
  if (!record || !record->is_object()) return std::nullopt;
  return list_from_cache(*record);
}

// Reading may write: without a stored version it saves 0, and the present time with it.
Json GameCatalogue::read_list_version() const {
  const Json record = core_.utils.loadTable(version_file).value_or(Json());
  if (const Json& version = core::field(record, "version"); !version.is_null()) return version;
  save_list_version(unknown_version);
  return unknown_version;
}

// Each save also stamps last_update, from which the 24 hours are counted.
void GameCatalogue::save_list_version(const Json& version) const {
  core_.utils.saveTable({{"version", version}, {"last_update", engine().clock.wall().count()}}, version_file);
}

}  // namespace quillbee::services
