#include "bench/scenes.h"

#include <numeric>

#include "bench/metered_player.h"
#include "bench/timing.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::bench {
namespace {

using namespace tests;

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

Readings play(const Route& route, Output output) {
  MeteredPlayer player(route.scene, output);
  route.play(player);
  return player.readings();
}

double times_real_time(const std::vector<Millis>& frames) {
  return frame_time * frames.size() / std::reduce(frames.begin(), frames.end());
}

}  // namespace

std::vector<Route> routes() {
  std::vector<Route> all{{"menu", watch_menu},
                         {"scene_reception", watch_reception},
                         {"scene_lift", ride_up_and_down},
                         {"scene_locked", open_locked_door}};
  for (const WardBot& bot : ward_bots()) {
    const std::string scene(bot.scene);
    all.push_back({scene, [scene](Player& player) { win_ward_game(player, scene); }});
  }
  return all;
}

SceneFigures measure_scene(const Route& route) {
  const Readings unseen = play(route, Output::none);
  const Readings drawn = play(route, Output::picture_and_sound);
  return {.logic_speed = times_real_time(unseen.frames),
          .median_frame = percentile(drawn.frames, 50),
          .slow_frame = percentile(drawn.frames, 99),
          .slowest_frame = percentile(drawn.frames, 100),
          .quad = percentile(drawn.quads, 50),
          .building = drawn.building,
          .texture_memory = drawn.texture_memory};
}

}  // namespace quillbee::bench
