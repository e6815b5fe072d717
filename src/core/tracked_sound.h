#pragma once

#include <optional>
#include <string_view>

#include "core/debug_log.h"
#include "engine/audio.h"

namespace quillbee::core {

struct TrackedSoundOptions {
  std::optional<double> volume;  // in place of the sound table's
  int loops = 0;
  Callback callback;  // when the sound has played out or was stopped, unless the owner is gone by then
};

// Gives its holder one sound that it can stop or fade: the one that it played last.
class TrackedSound {
 public:
  TrackedSound(Context& context, const Owner& owner) : context_(context), owner_(owner), log_(context, "OBJECT") {}

  // A sound tracked before plays on untracked. Answers `sound_channel`.
  Playback play_sound(std::string_view name, TrackedSoundOptions options = {});
  void cancel_sound();
  void fade_sound(Millis time = 1000ms);

  const Playback& sound_channel() const { return playback_; }
  bool sound_fading() const { return fading_ && playback_.active(); }

 private:
  Context& context_;
  const Owner& owner_;
  DebugLog log_;
  Playback playback_;
  bool fading_ = false;
};

}  // namespace quillbee::core
