// The ways into every scene of the game, which the benchmark measures and the tests draw.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "play/player.h"

namespace quillbee::tests {

// How a player gets from the menu of a game that has just started into one scene, and what it does there.
struct Route {
  std::string scene;
  std::function<void(Player&)> play;

  friend void PrintTo(const Route& route, std::ostream* out) { *out << route.scene; }
};

// One for every scene of the game.
std::vector<Route> routes();

}  // namespace quillbee::tests
