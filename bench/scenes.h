#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/player.h"

namespace quillbee::bench {

// How a player gets from the menu of a game that has just started into one scene, and what it does there.
struct Route {
  std::string scene;
  std::function<void(tests::Player&)> play;
};

// One for every scene of the game.
std::vector<Route> routes();

struct SceneFigures {
  double logic_speed = 0;  // headless, in times real time
  Millis median_frame{};
  Millis slow_frame{};  // the 99th percentile
  Millis slowest_frame{};
  Millis quad{};
  Millis building{};
  std::size_t texture_memory = 0;
};

// Plays the route twice: unseen, and then with every frame drawn.
SceneFigures measure_scene(const Route& route);

}  // namespace quillbee::bench
