/*
 * Sums up in spent_ what a frame costs: run_game adds the time of each game step, and frame_ended
 * adds the drawing, empties the sum and files it if the scene is the metered one. Frames of other
 * scenes empty it too, so their time never reaches a reading. With Output::none nothing is drawn,
 * and only building and frames are filled.
 */
#include "bench/metered_player.h"

#include <cstdlib>
#include <stdexcept>

#include "bench/timing.h"
#include "simulator/devices/speakers.h"
#include "support/draw_lists.h"

namespace quillbee::bench {
namespace {

constexpr size_t frames_between_quads = 10;

// A half-transparent picture of the screen's size, over the whole screen.
DrawList blended_quad(const Rect& view, const Display& display) {
  auto texture = std::make_shared<Texture>([display] {
    const size_t bytes = static_cast<size_t>(display.width) * display.height * 4;
    return Bitmap{display.width, display.height, std::vector<std::uint8_t>(bytes, 128)};
  });
  return tests::covered_by(std::move(texture), view);
}

}  // namespace

simulator::Peripherals unheard_mixer() {
  // Must come before the mixer opens, as SDL reads it when it starts its audio.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto speaker = simulator::open_sound_card();
  if (!speaker) throw std::runtime_error("cannot open the mixer");
  return {.speaker = std::move(speaker)};
}

MeteredPlayer::MeteredPlayer(std::string metered_scene, Output output)
    : Player({}, output == Output::none ? simulator::Peripherals{} : unheard_mixer()),
      metered_scene_(std::move(metered_scene)),
      output_(output),
      quad_(blended_quad(engine().screen.whole, options().display)) {
  if (!draws()) return;
  // The empty frames of the game's start delay have passed unseen.
  for (Millis shown{}; shown < app::Game::start_delay; shown += frame_time)
    graphics().draw_off_screen({.view = quad_.view});
  // Loads the quad's texture before any quad is timed, and lets its memory be taken off each later
  // reading.
  graphics().draw_off_screen(quad_);
  quad_memory_ = graphics().texture_memory();
  draw_frame();
}

void MeteredPlayer::run_game(const Callback& step) { spent_ += time_of(step); }

void MeteredPlayer::frame_ended() {
  if (draws()) spent_ += time_of([this] { draw_frame(); });
  const Millis frame = std::exchange(spent_, {});
  const bool is_first = std::exchange(last_scene_, scene()) != scene();
  if (scene() != metered_scene_) return;

  if (is_first) {
    readings_.building = std::max(readings_.building, frame);
  } else {
    readings_.frames.push_back(frame);
  }
  if (!draws()) return;
  readings_.texture_memory = std::max(readings_.texture_memory, graphics().texture_memory() - quad_memory_);
  // A quad follows the 1st, 11th and 21st frame, so even a short scene has one. Its time goes to
  // quads, not to spent_.
  if (readings_.frames.size() % frames_between_quads == 1) {
    readings_.quads.push_back(time_of([this] { graphics().draw_off_screen(quad_); }));
  }
}

}  // namespace quillbee::bench
