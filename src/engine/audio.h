#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/speaker.h"
#include "engine/owner.h"

namespace quillbee {

class Audio;

struct Sound {
  std::string file;
  std::shared_ptr<Samples> samples;
};

struct SoundEvent {
  static constexpr std::string_view event_name = "sound";

  std::string file;
  int channel = 0;
  double volume = 1;
  int loops = 0;
};

struct PlayOptions {
  double volume = 1;  // becomes the channel's
  int loops = 0;      // repetitions after the first pass, or `forever`
  Millis fade_in{};
  std::optional<int> channel;  // by default the first free one that is not reserved
};

// One playing of a sound. Once that has ended the handle does nothing, whoever has its channel by then; nor
// does an empty one, which stands for a sound that was not played.
class Playback {
 public:
  Playback() = default;

  // Whether the sound still has its channel, paused or not.
  bool active() const { return !voice_.expired(); }
  bool paused() const;
  // Counted from 1, and still told after the end; 0 when nothing was played.
  int channel() const { return channel_; }

  void stop() const;
  // To silence, and then it stops.
  void fade_out(Millis time = 1000ms) const;
  void pause() const;
  void resume() const;
  void set_volume(double volume) const;

  // Calls back on the frame on which the sound plays out, or the one after it is stopped.
  // Never, if the sound is not active now.
  void on_complete(const Owner& owner, Callback callback) const;

 private:
  friend class Audio;
  struct Voice;

  std::weak_ptr<Voice> voice_;
  int channel_ = 0;
};

// The sound channels. Their state follows the engine's clock, so it is the same with no sound card.
class Audio {
 public:
  Audio(Engine& engine, Speaker& speaker) : engine_(engine), speaker_(speaker) {}

  // From the resource directory; a failure is reported with a `ResourceMissingEvent`.
  std::optional<Sound> load(const std::string& file);
  // With no free channel it plays nothing, changes no volume and answers an empty handle.
  Playback play(const Sound& sound, const PlayOptions& options = {});

  // Keeps the first channels out of the automatic choice.
  void reserve_channels(int count) { reserved_ = count; }
  void set_master_volume(double volume);
  double master_volume() const { return master_volume_; }
  void pause_all();
  void resume_all();
  void stop_all();
  // The channels that have a sound and are not paused.
  int playing_count() const;

  void run_frame();
  // Holds the output while the app is in the background, and leaves the game's own pauses as they are.
  void set_suspended(bool suspended);

 private:
  friend class Playback;
  using Voice = Playback::Voice;

  std::optional<int> choose_channel(std::optional<int> wanted) const;
  void set_paused(Voice& voice, bool paused);
  void send_gain(const Voice& voice);
  void stop(Voice& voice);
  void release(Voice& voice);
  void for_each_voice(auto action) const;

  Engine& engine_;
  Speaker& speaker_;
  std::array<std::shared_ptr<Voice>, Speaker::channel_count> voices_;
  std::vector<Callback> completions_;
  int reserved_ = 0;
  double master_volume_ = 1;
  bool suspended_ = false;
};

}  // namespace quillbee
