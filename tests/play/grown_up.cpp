/*
 * Clears away whatever covers the game, as an adult beside the child would, and finds the way to
 * the reception. Every half second it makes one move: answer an alert, else tap the topmost cross,
 * else, once the screen is clear and no scene is changing, check the goal or press a way out.
 * While something without a cross covers the screen, it just waits.
 */
#include "play/grown_up.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "lib_ads/loading_cover.h"

namespace quillbee::tests {
namespace {

constexpr Millis time_between_taps = 500ms;
constexpr int most_taps = 60;

bool closes_something(const NodeReport& node) {
  constexpr std::array crosses{"parental_gate/cancel_big", "xpcache/cross",           "close_button",
                               "gdpr_notice/cancel",       "ministore_button-cancel", "menu_close"};
  const bool is_handle_of_open_drawer = node.text == "<°)))>{" && node.position.x < Screen::centre.x;
  // A cross is known by a part of its file name, by the text "X", or by the drawer's handle when
  // that is left of the centre.
  return is_handle_of_open_drawer || node.text == "X" || (node.image && std::ranges::any_of(crosses, [&](auto cross) {
                                                            return node.image->find(cross) != std::string::npos;
                                                          }));
}

std::optional<Point> topmost_cross(Player& player) {
  const Rect screen = player.engine().screen.visible();
  const std::vector<NodeReport> nodes = player.nodes();
  // Later nodes lie on top of earlier ones, so the search runs backwards. Crosses off the screen
  // are passed over, as no tap could reach them.
  for (const NodeReport& node : std::views::reverse(nodes)) {
    if (closes_something(node) && screen.contains(node.bounds.centre())) return node.bounds.centre();
  }
  return {};
}

// It has no cross, and goes by itself.
bool ad_is_loading(Player& player) {
  return std::ranges::any_of(player.engine().stage.children(), [](const Node* node) {
    return dynamic_cast<const lib_ads::LoadingCover*>(node) != nullptr;
  });
}

// There is nothing to press in the lift.
void press_way_out(Player& player) {
  // The order matters: where both back and next are offered, back is taken.
  for (const char* picture : {"button_start", "button_back_11", "button_next_11"}) {
    if (const auto button = player.find(picture)) return player.tap(button->bounds.centre());
  }
}

void tap_until(Player& player, std::string_view goal, const std::function<bool()>& reached) {
  // 60 rounds of 500 ms give up after about 30 s of play, with an error that names the goal and
  // the scene.
  for (int taps = 0; taps < most_taps; ++taps) {
    player.advance(time_between_taps);
    if (const Alert* alert = player.system().alert()) {
      player.answer_alert(static_cast<int>(alert->buttons.size()));  // the last answer never quits
    } else if (const auto cross = topmost_cross(player)) {
      player.tap(*cross);
    } else if (!is_covered(player) && !player.engine().scenes.changing()) {
      // Checked only on a clear screen, so reaching the right scene under an ad does not count
      // yet.
      if (reached()) return;
      press_way_out(player);
    }
  }
  throw std::runtime_error(fmt::format("no touch leads to {} from \"{}\"", goal, player.scene()));
}

}  // namespace

bool is_covered(Player& player) {
  return player.system().alert() || player.core().KEY_EVENT_BLOCKED || ad_is_loading(player) || topmost_cross(player);
}

void uncover(Player& player) {
  // The goal is met at once, so this returns at the first clear moment without pressing a way out.
  tap_until(player, "a clear screen", [] { return true; });
}

void reach_reception(Player& player) {
  tap_until(player, "the reception", [&] { return player.scene() == "scene_reception"; });
}

}  // namespace quillbee::tests
