/*
 * Plays sounds on a fixed set of channels and works out their fades and ends from the frame clock,
 * without asking the speaker. `play` puts a `Voice` into its channel's slot, which holds the only
 * lasting reference; emptying the slot in `release` therefore turns the sound's `Playback` handles
 * inactive. `release` also collects the completions, and `run_frame` calls them once it has
 * stepped the voices.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"

namespace quillbee {

struct Playback::Voice {
  Audio& audio;
  int channel;
  double volume;
  std::optional<Millis> remaining;  // nothing for an endless loop
  double fade_level;                // from 0 to 1, times the volume
  double fade_step;                 // added to the level on every frame
  bool fading_out = false;
  bool paused = false;
  std::vector<Callback> completions;
};

bool Playback::paused() const {
  const auto voice = voice_.lock();
  return voice && voice->paused;
}

void Playback::stop() const {
  if (const auto voice = voice_.lock()) voice->audio.stop(*voice);
}

void Playback::fade_out(Millis time) const {
  const auto voice = voice_.lock();
  if (!voice) return;
  if (voice->paused) return stop();  // it would wait, silent, for ever
  voice->fading_out = true;
  // Spreads what is left of the level over the whole time: across ten frames, a level of 1 falls
  // by 0.1 a frame and a half-finished fade-in at 0.5 by 0.05. A time below one frame counts as
  // one frame.
  voice->fade_step = -voice->fade_level * (frame_time / std::max(time, frame_time));
}

void Playback::pause() const {
  if (const auto voice = voice_.lock()) voice->audio.set_paused(*voice, true);
}

void Playback::resume() const {
  if (const auto voice = voice_.lock()) voice->audio.set_paused(*voice, false);
}

void Playback::set_volume(double volume) const {
  if (const auto voice = voice_.lock()) {
    voice->volume = volume;
    voice->audio.send_gain(*voice);
  }
}

void Playback::on_complete(const Owner& owner, Callback callback) const {
  const auto voice = voice_.lock();
  if (voice && callback) voice->completions.emplace_back(owner.guarded(std::move(callback)));
}

void Audio::for_each_voice(auto action) const {
  for (const std::shared_ptr<Voice>& slot : voices_) {
    if (const std::shared_ptr<Voice> voice = slot) action(*voice);  // held: the action may empty the slot
  }
}

std::optional<Sound> Audio::load(const std::string& file) {
  if (auto samples = speaker_.load(engine_.files.path(file))) return Sound{file, std::move(samples)};
  engine_.events.dispatch(ResourceMissingEvent{file});
  return std::nullopt;
}

// A wanted channel narrows the search to itself, reserved or not; otherwise it begins after the
// reserved ones, at 3 when two are reserved. A wanted number below 1 or above the channel count
// leaves an empty range, and so no channel.
std::optional<int> Audio::choose_channel(std::optional<int> wanted) const {
  const int last = std::min(wanted.value_or(Speaker::channel_count), Speaker::channel_count);
  for (int channel = std::max(1, wanted.value_or(reserved_ + 1)); channel <= last; ++channel) {
    if (!voices_[channel - 1]) return channel;
  }
  return std::nullopt;
}

Playback Audio::play(const Sound& sound, const PlayOptions& options) {
  const auto channel = choose_channel(options.channel);
  if (!channel) return {};

  const bool fades_in = options.fade_in > Millis{};
  // A sound of 300 ms with `loops` 2 gets 900 ms. A fade-in shorter than a frame makes a step
  // above 1, which `run_frame` clamps.
  const auto& voice = voices_[*channel - 1] = std::make_shared<Voice>(Voice{
      .audio = *this,
      .channel = *channel,
      .volume = options.volume,
      .remaining = options.loops < 0 ? std::nullopt : std::optional(sound.samples->length * (options.loops + 1)),
      .fade_level = fades_in ? 0.0 : 1.0,
      .fade_step = fades_in ? frame_time / options.fade_in : 0.0,
  });
  // Goes ahead of the start, so that a fade-in begins in silence.
  send_gain(*voice);
  speaker_.play(*channel, sound.samples, options.loops);
  // Only the output is held: the voice itself does not count as paused, and `set_suspended(false)`
  // lets it sound.
  if (suspended_) speaker_.set_paused(*channel, true);

  Playback playback;
  playback.voice_ = voice;
  playback.channel_ = *channel;
  engine_.events.dispatch(SoundEvent{sound.file, *channel, options.volume, options.loops});
  return playback;
}

void Audio::set_master_volume(double volume) {
  master_volume_ = volume;
  for_each_voice([this](Voice& voice) { send_gain(voice); });
}

void Audio::pause_all() {
  for_each_voice([this](Voice& voice) { set_paused(voice, true); });
}

void Audio::resume_all() {
  for_each_voice([this](Voice& voice) { set_paused(voice, false); });
}

void Audio::stop_all() {
  for_each_voice([this](Voice& voice) { stop(voice); });
}

int Audio::playing_count() const {
  return static_cast<int>(std::ranges::count_if(voices_, [](const auto& voice) { return voice && !voice->paused; }));
}

void Audio::set_suspended(bool suspended) {
  suspended_ = suspended;
  // Hands each voice its own flag again, for `set_paused` to combine with the new `suspended_`.
  for_each_voice([this](Voice& voice) { set_paused(voice, voice.paused); });
}

void Audio::run_frame() {
  for_each_voice([this](Voice& voice) {
    if (voice.paused) return;
    if (voice.fade_step != 0) {
      voice.fade_level = std::clamp(voice.fade_level + voice.fade_step, 0.0, 1.0);
      if (voice.fade_level == 1) voice.fade_step = 0;
      send_gain(voice);
    }
    if (voice.remaining) *voice.remaining -= frame_time;

    // Rounding can leave a trace of the level after the last step of a fade, which would otherwise
    // cost one more frame.
    constexpr double silence = 1e-9;
    if (voice.fading_out && voice.fade_level < silence) return stop(voice);
    // The sound has run its length, so the speaker is not told to stop.
    if (voice.remaining && *voice.remaining <= time_tolerance) release(voice);
  });
  // The list is emptied before the calls: a completion may stop another sound, whose own
  // completions then wait for the next frame instead of growing the list being walked.
  for (const Callback& completion : std::exchange(completions_, {})) engine_.dispatcher.run("sound", completion);
}

void Audio::set_paused(Voice& voice, bool paused) {
  voice.paused = paused;
  speaker_.set_paused(voice.channel, paused || suspended_);
}

void Audio::send_gain(const Voice& voice) {
  // The product is clamped, not its factors: a volume of 2 at a fade level of 0.25 still gives 0.5
  // under a master volume of 1.
  speaker_.set_gain(voice.channel, std::clamp(voice.volume * voice.fade_level * master_volume_, 0.0, 1.0));
}

void Audio::stop(Voice& voice) {
  speaker_.stop(voice.channel);
  release(voice);
}

// The caller must hold a shared pointer to the voice, since the reset gives up the slot's
// reference.
void Audio::release(Voice& voice) {
  std::ranges::move(voice.completions, std::back_inserter(completions_));
  voices_[voice.channel - 1].reset();
}

}  // namespace quillbee
