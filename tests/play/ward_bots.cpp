/*
 * Ties each ward scene to the function that plays it. `win_game()` looks up the scene on the
 * screen, runs its bot and waits for the next button; `treat_patient()` repeats that, relying on
 * `press_next()` to return in the scene that follows.
 */
#include "play/ward_bots.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "play/allergy_bot.h"
#include "play/bones_bot.h"
#include "play/cave_bot.h"
#include "play/chickenpox_bot.h"
#include "play/digestive_bot.h"
#include "play/neuron_bot.h"

namespace quillbee::tests {

std::span<const WardBot> ward_bots() {
  // Static, because the span only points into the vector. `win_game()` also compares iterators
  // from separate calls, which is valid only while both refer to the same storage.
  static const std::vector<WardBot> bots{
      {"game_chickenpox_1", take_temperature},
      {"game_chickenpox_2", punch_germs},
      {"game_chickenpox_3", put_on_gloves},
      {"game_allergycrush_1", start_respirator},
      {"game_allergycrush_2", crush_allergens},
      {"game_allergycrush_3", give_pills},
      {"game_digestive_1", scan_tummy},
      {"game_digestive_2", feed_monsters},
      {"game_digestive_3", give_syrup},
      {"game_bones_1", scan_bones},
      {"game_bones_2", catch_bones},
      {"game_bones_3", feed_calcium},
      {"game_neuron_1", scan_brain},
      {"game_neuron_2", pass_signal},
      {"game_neuron_3", feed_nuts},
      {"game_cave_1", rescue_children},
  };
  return bots;
}

void pull_from_shelf(Player& player, std::string_view picture, Point to) {
  const Point from = player.wait_for(picture).position;
  // Straight up first: from (200, 900) the finger goes to (200, 860) before it turns towards the
  // goal.
  const Point lifted = from - Point{0, 40};
  player.touch(TouchPhase::began, from);
  player.slide(from, lifted, 100ms);
  player.slide(lifted, to);
}

void carry_from_shelf(Player& player, std::string_view picture, Point to) {
  // `wait_for()` is content once the picture's centre is on the screen, which can be while the
  // shelf still moves; the position it reports would then be out of date.
  player.advance(1100ms);
  pull_from_shelf(player, picture, to);
  player.touch(TouchPhase::ended, to);
}

bool next_is_offered(Player& player) { return player.sees("button_next_11"); }

void win_game(Player& player) {
  const auto bot = std::ranges::find(ward_bots(), player.scene(), &WardBot::scene);
  // Without this, a scene that is not in the table would call through the end iterator.
  if (bot == ward_bots().end()) throw std::runtime_error("no bot plays " + player.scene());
  bot->play(player);
  player.wait_until("the next button", [&] { return next_is_offered(player); });
}

void treat_patient(Player& player) {
  for (int step = 1; step <= 3; ++step) {
    win_game(player);
    player.press_next();
  }
}

}  // namespace quillbee::tests
