/*
 * Plays a route in two fresh players and boils their readings down: the undrawn run gives the
 * logic speed, the drawn one all the rest.
 */
#include "bench/scenes.h"

#include <numeric>

#include "bench/metered_player.h"
#include "bench/timing.h"

namespace quillbee::bench {
namespace {

using tests::Route;

Readings play(const Route& route, Output output) {
  MeteredPlayer player(route.scene, output);
  route.play(player);
  return player.readings();
}

// Game time over time spent: frames that took a tenth of their game time give 10.
double times_real_time(const std::vector<Millis>& frames) {
  return frame_time * frames.size() / std::reduce(frames.begin(), frames.end());
}

}  // namespace

SceneFigures measure_scene(const Route& route) {
  const Readings unseen = play(route, Output::none);
  const Readings drawn = play(route, Output::picture_and_sound);
  // percentile throws on an empty list, so a route must reach its scene.
  return {.logic_speed = times_real_time(unseen.frames),
          .median_frame = percentile(drawn.frames, 50),
          .slow_frame = percentile(drawn.frames, 99),
          .slowest_frame = percentile(drawn.frames, 100),
          .quad = percentile(drawn.quads, 50),
          .building = drawn.building,
          .texture_memory = drawn.texture_memory};
}

}  // namespace quillbee::bench
