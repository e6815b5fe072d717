#include "bench/long_day.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/metered_player.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::bench {
namespace {

using namespace tests;

constexpr int patients_between_calls = 10;

std::size_t resident_memory() {
  std::size_t all_pages = 0;
  std::size_t resident_pages = 0;
  std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE);
}

// Draws each scene's first frame and few others, so that all textures come and go, and keeps no record that grows.
class TirelessPlayer : public Player {
 public:
  TirelessPlayer() : Player({}, unheard_mixer()) {
    system().redirect_log([](std::string_view /*line*/) {});
  }

 private:
  static constexpr int frames_between_pictures = 300;

  void frame_ended() override {
    events().clear();
    const bool is_first = std::exchange(last_scene_, scene()) != scene();
    frame_ = is_first ? 0 : frame_ + 1;
    if (frame_ % frames_between_pictures == 0) graphics().draw_off_screen(paint());
  }

  std::string last_scene_;
  int frame_ = 0;  // of the scene
};

void cure_next_patient(Player& player) {
  ride_up(player);
  if (at_locked_door(player)) {
    pay_at_door(player);
    player.wait_for_next_scene();
  }
  treat_patient(player);
  ride_down(player);
}

void rescue_from_cave(Player& player) {
  answer_call(player);
  win_game(player);
  player.press_next();
  ride_down(player);
}

Holdings holdings(Player& player) {
  player.graphics().draw_off_screen(player.paint());
  const EngineStats live = player.stats();
  return {
      .nodes = live.nodes, .timers = live.timers, .listeners = live.listeners, .resident_memory = resident_memory()};
}

Holdings most_of(const Holdings& one, const Holdings& other) {
  return {.nodes = std::max(one.nodes, other.nodes),
          .timers = std::max(one.timers, other.timers),
          .listeners = std::max(one.listeners, other.listeners),
          .resident_memory = std::max(one.resident_memory, other.resident_memory)};
}

}  // namespace

LongDay measure_long_day() {
  TirelessPlayer player;
  press_start(player);
  LongDay day;
  for (int patient = 1; patient <= LongDay::patients; ++patient) {
    if (patient % patients_between_calls == 0) rescue_from_cave(player);
    cure_next_patient(player);
    day.late = holdings(player);
    if (patient <= LongDay::early_patients) day.early = most_of(day.early, day.late);
  }
  return day;
}

}  // namespace quillbee::bench
