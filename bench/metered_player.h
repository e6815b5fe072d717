#pragma once

#include <string>
#include <vector>

#include "play/player.h"

namespace quillbee::bench {

// What one scene has cost. The time that a bot takes to look and think is no part of it.
struct Readings {
  Millis building{};               // the scene's first frame, in which it is built and its textures are loaded
  std::vector<Millis> frames;      // all the others, those of the fade included
  std::vector<Millis> quads;       // the yardstick, drawn between the frames so that it meets the same machine
  std::size_t texture_memory = 0;  // at its highest
};

enum class Output { none, picture_and_sound };

// A mixer that decodes and mixes as it does for a player, with no sound card behind it. One at a time.
simulator::Peripherals unheard_mixer();

// A player with a stopwatch on one scene.
class MeteredPlayer : public tests::Player {
 public:
  MeteredPlayer(std::string metered_scene, Output output);

  const Readings& readings() const { return readings_; }

 private:
  void run_game(const Callback& step) override;
  void frame_ended() override;
  bool draws() const { return output_ == Output::picture_and_sound; }
  void draw_frame() { graphics().draw_off_screen(paint()); }

  std::string metered_scene_;
  Output output_;
  DrawList quad_;
  std::size_t quad_memory_ = 0;
  std::string last_scene_ = scene();
  Millis spent_{};  // on the frame in hand
  Readings readings_;
};

}  // namespace quillbee::bench
