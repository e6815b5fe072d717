/*
 * Fixture for tests that open the cross-promotion in a simulated game. Its constructor prepares
 * the server, serve_games() adds a list, and after a launch open_screen() or open_grid() taps the
 * way in. The helpers advance simulated time themselves, so callers find the fades finished.
 */
#pragma once

#include "engine/image_codec.h"
#include "support/online_test.h"

namespace quillbee::tests {

// Remote configuration has switched the cross-promotion on, and every icon can be had.
class CrosspromoTest : public OnlineTest {
 protected:
  CrosspromoTest() {
    serve(config_path, {{"success", true}, {"mg", "1"}});
    // Answers the paths that have no reply of their own: a picture for any icon, 404 for the rest,
    // including the list until serve_games() is called.
    server.handle("*", [](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
      if (!request.path.starts_with("/new_icons/")) return {.status = 404};
      return {.body = icon()};
    });
  }

  static std::string icon() { return encode_png({.width = 1, .height = 1, .pixels = {200, 100, 0, 255}}); }
  static Json game(int id) {
    return {{"app_id", id},
            {"app_name", fmt::format("Game {}", id)},
            {"url_icon", fmt::format("cdn.invalid/icons/game{}.png", id)},
            {"url_icon_hd", fmt::format("cdn.invalid/icons/game{}-hd.png", id)},
            {"url_store", fmt::format("store.invalid/{}", id)}};
  }
  static Json games(const std::vector<int>& ids) {
    Json list = Json::array();
    for (const int id : ids) list.push_back(game(id));
    return list;
  }
  void serve_games(const Json& list, int version = 7) { serve(list_path, {{"version", version}, {"games", list}}); }

  // Waits until the screen has faded in.
  void open_screen() {
    device().advance(300ms);
    tap_image("more_tivoro_games.png");
    device().advance(700ms);
    ASSERT_TRUE(is_open());
  }
  void open_grid() {
    open_screen();
    // Waits a little longer than the ten seconds after which the built-in list steps in, so that
    // case can finish too.
    ASSERT_TRUE(device().advance_until([this] { return !shows("loading.png"); }, 11s));
  }
  void close_screen() {
    device().key("back");
    device().advance(250ms);
  }
  bool is_open() { return shows("pattern.png"); }
};

}  // namespace quillbee::tests
