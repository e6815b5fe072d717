// A bot for every ward game. Each starts in its scene, freshly shown, and plays until the game is won.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "play/player.h"

namespace quillbee::tests {

struct WardBot {
  std::string_view scene;
  void (*play)(Player&);

  friend void PrintTo(const WardBot& bot, std::ostream* out) { *out << bot.scene; }
};

// Every game that is listed here is put through the tests in wards_test.cpp.
std::span<const WardBot> ward_bots();

// Pulls a picture up from the shelf and slides it to the point; the finger stays down.
void pull_from_shelf(Player& player, std::string_view picture, Point to);
// The same once the shelf has slid in, and lets go there.
void carry_from_shelf(Player& player, std::string_view picture, Point to);

bool next_is_offered(Player& player);
// Plays the game on the screen, and returns when its next button is offered.
void win_game(Player& player);
// From a department's first step through all three, into the lift.
void treat_patient(Player& player);

}  // namespace quillbee::tests
