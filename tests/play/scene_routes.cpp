/*
 * Lists a walk from the menu for the four hub scenes and for each game in `ward_bots()`, so a game
 * added there gets its route too. The hub walks go through the start button, while a ward walk
 * jumps straight in with patient 1. `routes()` only binds them; nothing plays until a caller runs
 * `Route::play`.
 */
#include "play/scene_routes.h"

#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

// The bots never hesitate. A child does, and sees the visitors, the hints and the celebrations.
constexpr Millis short_look = 3s;
constexpr Millis long_look = 20s;

void watch_menu(Player& player) {
  press_start(player);
  player.press_back();
  player.advance(long_look);
}

void watch_reception(Player& player) {
  press_start(player);
  player.advance(long_look);
  press_department(player, read_bubble(player));
  player.wait_for_next_scene();
}

void ride_up_and_down(Player& player) {
  press_start(player);
  ride_up(player);
  player.press_back();
  ride_down(player);
}

void open_locked_door(Player& player) {
  press_start(player);
  player.jump_to("scene_locked");
  player.advance(short_look);
  pay_at_door(player);
  player.wait_for_next_scene();
}

void win_ward_game(Player& player, const std::string& scene) {
  player.jump_to(scene, 1);
  win_game(player);
  player.advance(short_look);
}

}  // namespace

std::vector<Route> routes() {
  std::vector<Route> all{{"menu", watch_menu},
                         {"scene_reception", watch_reception},
                         {"scene_lift", ride_up_and_down},
                         {"scene_locked", open_locked_door}};
  for (const WardBot& bot : ward_bots()) {
    // A string of its own, captured by value, because the route is run after this loop has ended.
    const std::string scene(bot.scene);
    all.push_back({scene, [scene](Player& player) { win_ward_game(player, scene); }});
  }
  return all;
}

}  // namespace quillbee::tests
