/*
 * Converts lists of games from and to JSON, and derives file names and download addresses for
 * their icons. The service and the built-in list supply arrays, the cache an object with numbered
 * keys, but each game is read by read_game. The marks for new games travel only through the cache;
 * lists from arrays start without them.
 */
#include "services/crosspromo/game_list.h"

#include <algorithm>
#include <array>

#include "core/json_values.h"
#include "engine/files.h"

namespace quillbee::services {
namespace {

using core::field;

CrosspromoGame read_game(const Json& game) {
  // A field that yields no text becomes an empty string, so one bad field does not cost the whole
  // game.
  const auto text = [&game](std::string_view key) { return core::loose_text(field(game, key)).value_or(""); };
  return {.app_id = field(game, "app_id"),
          .app_name = text("app_name"),
          .url_icon = text("url_icon"),
          .url_icon_hd = text("url_icon_hd"),
          .url_icon_xhd = text("url_icon_xhd"),
          .url_store = core::as_text(field(game, "url_store"))};
}

Json write_game(const CrosspromoGame& game) {
  Json record{{"app_id", game.app_id},
              {"app_name", game.app_name},
              {"url_icon", game.url_icon},
              {"url_icon_hd", game.url_icon_hd},
              {"url_icon_xhd", game.url_icon_xhd}};
  // The two optional keys are left out when unset, and reading then gives no address and no mark.
  if (game.url_store) record["url_store"] = *game.url_store;
  if (game.is_new) record["new"] = true;
  return record;
}

}  // namespace

bool GameList::has_new_games() const { return std::ranges::any_of(games, &CrosspromoGame::is_new); }

void GameList::mark_new_since(const GameList& previous) {
  for (CrosspromoGame& game : games) {
    // Sets every mark afresh. If the previous list held 7 and 9 and this one holds 7, 9 and 12,
    // only 12 is new.
    game.is_new = std::ranges::none_of(previous.games, [&](const auto& known) { return known.app_id == game.app_id; });
  }
}

std::optional<GameListReply> parse_game_list_reply(std::string_view body) {
  const auto reply = core::decode_json(body);
  if (!reply || !reply->is_object()) return std::nullopt;
  GameList list = list_from_array(field(*reply, "games"));
  list.from_web = true;
  return GameListReply{.version = field(*reply, "version"), .list = std::move(list)};
}

GameList list_from_array(const Json& games) {
  GameList list;
  for (const Json& game : core::as_list(games)) {
    // The limit counts the games kept, so entries that are no objects do not use it up.
    if (game.is_object() && list.games.size() < most_games) list.games.push_back(read_game(game));
  }
  return list;
}

GameList list_from_cache(const Json& record) {
  GameList list;
  list.from_web = core::as_bool(field(record, "from_web")).value_or(false);
  for (size_t number = 1; number <= most_games; ++number) {
    const Json& game = field(record, std::to_string(number));
    // Reading ends at the first gap: keys "1", "2" and "4" give two games.
    if (!game.is_object()) break;
    list.games.push_back(read_game(game));
    list.games.back().is_new = core::as_bool(field(game, "new")).value_or(false);
  }
  return list;
}

Json list_to_cache(const GameList& list) {
  Json record{{"from_web", list.from_web}};
  int number = 0;
  // Counts from 1, where list_from_cache starts, and leaves no gaps.
  for (const CrosspromoGame& game : list.games) record[std::to_string(++number)] = write_game(game);
  return record;
}

// "/icons/ant.png" gives "ant.png". "/icons/" gives nothing, as its last segment is empty, and so
// does "ant.png?v=2", which does not end like a picture. Capitals matter: "ANT.PNG" is refused.
std::optional<std::string> icon_file_name(std::string_view address) {
  const size_t slash = address.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
  constexpr std::array endings{".png", ".jpg", ".jpeg"};
  const bool is_picture = std::ranges::any_of(endings, [name](const char* ending) { return name.ends_with(ending); });
  if (!is_picture || !is_plain_name(name)) return std::nullopt;
  return std::string(name);
}

std::string icon_download_address(std::string address) {
  constexpr std::string_view listed = "/icons/";
  constexpr std::string_view served = "/new_icons/";
  // "/icons/ant.png" becomes "/new_icons/ant.png". The search goes on behind the inserted text,
  // and an address that already has "/new_icons/" does not match.
  for (size_t at = address.find(listed); at != std::string::npos; at = address.find(listed, at + served.size())) {
    address.replace(at, listed.size(), served);
  }
  return address;
}

}  // namespace quillbee::services
