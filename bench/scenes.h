#pragma once

#include "play/scene_routes.h"

namespace quillbee::bench {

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
SceneFigures measure_scene(const tests::Route& route);

}  // namespace quillbee::bench
