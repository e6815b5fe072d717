/*
 * Plays sounds for one holder and remembers the latest, so that it can be stopped or faded.
 * Nothing new starts if the owner is gone, the session's sound is off or the sound does not load,
 * and then the earlier handle stays tracked.
 */
#include "core/tracked_sound.h"

#include "core/context.h"
#include "core/sound_table.h"
#include "engine/engine.h"

namespace quillbee::core {

Playback TrackedSound::play_sound(std::string_view name, TrackedSoundOptions options) {
  const Sound* sound = owner_.alive() && context_.session.sound ? context_.sounds.load_sound(name) : nullptr;
  if (!sound) return playback_;

  const double volume = options.volume.value_or(find_sound(name)->volume);
  playback_ = context_.engine.audio.play(*sound, {.volume = volume, .loops = options.loops});
  // The flag belongs to the tracked sound, so a new one clears what a fade of the last one left.
  fading_ = false;
  const int channel = playback_.channel();
  log_("{}play sound {} on channel {} at volume {}", playback_.active() ? "" : "COULDNT ", name, channel, volume);
  // The closure holds copies of the log and the channel, as playback_ may track another sound by
  // then.
  playback_.on_complete(owner_, [log = log_, channel, callback = std::move(options.callback)] {
    log("playback finished on channel {}", channel);
    if (callback) callback();
  });
  return playback_;
}

void TrackedSound::cancel_sound() {
  if (!playback_.active()) return;
  log_("stop sound on channel {}", playback_.channel());
  // The handle is emptied before the stop, so a sound that a completion callback starts meanwhile
  // is not overwritten.
  std::exchange(playback_, {}).stop();
}

void TrackedSound::fade_sound(Millis time) {
  if (!playback_.active()) return;
  log_("fade sound on channel {}", playback_.channel());
  playback_.fade_out(time);
  fading_ = true;
}

}  // namespace quillbee::core
