#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio.h"

namespace quillbee::core {

struct Context;

inline constexpr double bg_music_volume = 0.4;

struct SoundOptions {
  std::optional<double> volume;  // in place of the sound table's
  int loops = 0;                 // repetitions after the first pass, or `forever`
  std::optional<int> channel;
};

// The game's one door to audio. What does not play (sound is off, the name is unknown, no channel is free)
// answers an empty handle. A loop plays until its caller stops it; to hear of the end, see `Playback`.
class Sounds {
 public:
  struct Channels {
    Playback bgMusic;
  };

  explicit Sounds(Context& context);

  Channels channels;

  // Takes the player's switches from the session, and loads the click and the music.
  void load();
  // Once for each name; null when it cannot be loaded.
  const Sound* load_sound(std::string_view name);

  Playback play_sound(std::string_view name, const SoundOptions& options = {});
  // Any member of a numbered family: "plop" plays one of "plop_01" to "plop_06".
  Playback play_random(std::string_view family, const SoundOptions& options = {});
  std::string random_name(std::string_view family) const;
  Playback buttonSound(double volume = 1);
  // "Well done", after a short breath.
  void play_success();
  // Fades from the music that plays to this one.
  Playback bgMusic(std::string_view name, double volume = 1);

  // Both keep the switch in the session, and answer it.
  bool toggleSound(bool on);
  bool toggleMusic(bool on);

  // Stops and unloads everything.
  void destroy();

 private:
  Context& context_;
  Owner timers_;
  bool sound_on_ = false;
  bool music_on_ = false;
  std::string_view extension_;
  std::map<std::string_view, Sound> loaded_;  // by file stem
};

}  // namespace quillbee::core
