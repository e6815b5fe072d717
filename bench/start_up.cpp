#include "bench/start_up.h"

#include "bench/metered_player.h"
#include "bench/timing.h"

namespace quillbee::bench {

Millis measure_start_up() {
  tests::GameDevice device({}, unheard_mixer());
  const auto draw = [&] { device.graphics().draw_off_screen(device.paint()); };
  device.advance(app::Game::start_delay - frame_time, draw);
  if (!device.scene().empty()) throw std::logic_error("the game has started before its delay was over");
  return time_of([&] {
    while (device.scene().empty()) device.advance(frame_time, draw);
  });
}

}  // namespace quillbee::bench
