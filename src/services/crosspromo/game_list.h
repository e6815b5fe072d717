// The maker's other games, as the list service sends them and as the cache keeps them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/plugins.h"

namespace quillbee::services {

// The rest of a longer list is dropped: every game costs a download, a file and a texture.
inline constexpr std::size_t most_games = 120;

// All addresses are a host and a path, without a scheme.
struct CrosspromoGame {
  Json app_id;  // a text or a number; 7 and "7" are two games
  std::string app_name;
  std::string url_icon;
  std::string url_icon_hd;
  std::string url_icon_xhd;
  std::optional<std::string> url_store;
  bool is_new = false;  // the previous list lacked it, and the grid has not shown it yet
};

struct GameList {
  std::vector<CrosspromoGame> games;  // in display order
  bool from_web = false;              // as opposed to built in

  bool has_new_games() const;
  // Marks the games that `previous` does not hold.
  void mark_new_since(const GameList& previous);
};

struct GameListReply {
  Json version;  // of any type; it only goes back to the service
  GameList list;
};

// Nothing unless the body is a JSON object.
std::optional<GameListReply> parse_game_list_reply(std::string_view body);

// From an array of games. What is no object is left out.
GameList list_from_array(const Json& games);
// The cache file is an object with the games under the keys "1" to "n".
GameList list_from_cache(const Json& record);
Json list_to_cache(const GameList& list);

// The last segment of the address, if it is a plain name of a PNG or JPEG file. Icons lie beside the player's
// records, so a server must not get to name any other file.
std::optional<std::string> icon_file_name(std::string_view address);
// Where the icon is really fetched from.
std::string icon_download_address(std::string address);

}  // namespace quillbee::services
