#include "bench/long_day.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/heap.h"
#include "bench/metered_player.h"
#include "play/hub_bot.h"
#include "play/ward_bots.h"

namespace quillbee::bench {
namespace {

using namespace tests;

constexpr int patients_between_calls = 10;

// Once the allocator has given back what it can: the free memory that it keeps otherwise depends on the order of
// what was freed, and changes by a quarter from one visit to the next.
std::size_t resident_memory() {
  malloc_trim(0);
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
  return {.nodes = live.nodes,
          .timers = live.timers,
          .listeners = live.listeners,
          .heap = live_heap_bytes(),
          .texture_memory = player.graphics().texture_memory(),
          .resident_memory = resident_memory()};
}

Holdings most_of(const Holdings& one, const Holdings& other) {
  return {.nodes = std::max(one.nodes, other.nodes),
          .timers = std::max(one.timers, other.timers),
          .listeners = std::max(one.listeners, other.listeners),
          .heap = std::max(one.heap, other.heap),
          .texture_memory = std::max(one.texture_memory, other.texture_memory),
          .resident_memory = std::max(one.resident_memory, other.resident_memory)};
}

// Into the most of so many visits that end with the last patient.
void add_visit(Holdings& most, int visits, int last_patient, int patient, const Holdings& visit) {
  if (patient > last_patient - visits && patient <= last_patient) most = most_of(most, visit);
}

}  // namespace

LongDay measure_long_day() {
  TirelessPlayer player;
  press_start(player);
  LongDay day;
  for (int patient = 1; patient <= LongDay::patients; ++patient) {
    if (patient % patients_between_calls == 0) rescue_from_cave(player);
    cure_next_patient(player);
    const Holdings visit = holdings(player);
    add_visit(day.settled, LongDay::visits_compared, LongDay::settled_patients, patient, visit);
    add_visit(day.late, LongDay::visits_compared, LongDay::patients, patient, visit);
  }
  return day;
}

}  // namespace quillbee::bench
