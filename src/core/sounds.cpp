/*
 * Loads sounds when they are first wanted, plays them, and keeps the player's two switches for
 * sound and music. A name goes through the sound table to a file stem, and the loaded sound is
 * kept under that stem for later calls. load() has to run first, since it sets the file extension
 * and the switches, and until then effects stay silent. Music differs from effects: with its
 * switch off it is still started, but paused.
 */
#include "core/sounds.h"

#include <fmt/format.h>

#include "core/context.h"
#include "core/osd.h"
#include "core/sound_table.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr std::string_view get_sfx_suffix(Target target) { return target == Target::itunes ? ".caf" : ".ogg"; }

constexpr int reserved_channels = 2;
constexpr Millis music_fade_in = 2000ms;
constexpr Millis music_fade_out = 3000ms;

std::string family_member(std::string_view family, int number) { return fmt::format("{}_0{}", family, number); }

// Shown only when both debug settings are on, and for a file that failed to load as well as for an
// unknown name.
void show_missing(const Context& context, std::string_view name) {
  if (!context.tivoro_settings.debug || !context.tivoro_settings.debug_osd) return;
  osd::show(context.engine, {.text = fmt::format("MISSING SOUND: {}", name),
                             .size = 8,
                             .color = colors::red,
                             .position = {200, 180},
                             .fadeout_delay = 6000ms});
}

}  // namespace

Sounds::Sounds(Context& context) : context_(context), timers_(context.engine) {}

void Sounds::load() {
  Engine& engine = context_.engine;
  sound_on_ = static_cast<bool>(context_.session.sound);
  music_on_ = static_cast<bool>(context_.session.music);
  // Has to be set before the two loads below, which build their file names from it. A simulator
  // takes ".caf" whatever the target is.
  extension_ = engine.system.info().is_simulator() ? ".caf" : get_sfx_suffix(context_.tivoro_settings.targetPlatform);
  load_sound("button_sound");
  load_sound("bg_music");
  engine.audio.reserve_channels(reserved_channels);
  engine.audio.set_master_volume(1);
}

const Sound* Sounds::load_sound(std::string_view name) {
  const SoundDefinition* definition = find_sound(name);
  if (!definition) return nullptr;
  // Looked up by stem, so names that share a file share one loaded sound. The key views the static
  // table and not the caller's string, so it cannot dangle.
  if (const auto found = loaded_.find(definition->stem); found != loaded_.end()) return &found->second;
  auto sound = context_.engine.audio.load(fmt::format("sounds/{}{}", definition->stem, extension_));
  // A failed load is not remembered, so the next call tries again. Entries of a std::map do not
  // move, so the pointer holds until destroy() clears the map.
  return sound ? &(loaded_[definition->stem] = std::move(*sound)) : nullptr;
}

Playback Sounds::play_sound(std::string_view name, const SoundOptions& options) {
  if (!sound_on_) return {};
  const Sound* sound = load_sound(name);
  if (!sound) {
    show_missing(context_, name);
    return {};
  }
  // The second lookup cannot be null, because load_sound() has just found the same name.
  const double volume = options.volume.value_or(find_sound(name)->volume);
  return context_.engine.audio.play(*sound, {.volume = volume, .loops = options.loops, .channel = options.channel});
}

Playback Sounds::play_random(std::string_view family, const SoundOptions& options) {
  return play_sound(random_name(family), options);
}

// Counts the members before it draws: "plop_01" to "plop_06" are known and "plop_07" is not, so
// the number lies between 1 and 6.
std::string Sounds::random_name(std::string_view family) const {
  int size = 0;
  while (find_sound(family_member(family, size + 1))) ++size;
  return family_member(family, context_.engine.random.between(1, size));
}

Playback Sounds::buttonSound(double volume) { return play_sound("button_sound", {.volume = volume}); }

void Sounds::play_success() {
  // The sound switch is read when the timer fires, so turning sound off within the 200 ms silences
  // this too.
  timers_.after(200ms, [this] { play_sound("well_done"); });
}

Playback Sounds::bgMusic(std::string_view name, double volume) {
  Playback& music = channels.bgMusic;
  if (music.paused()) {
    // A paused track is not heard, so there is nothing to fade.
    music.stop();
  } else {
    music.fade_out(music_fade_out);
  }
  const Sound* sound = load_sound(name);
  music = sound ? context_.engine.audio.play(*sound, {.volume = volume, .loops = forever, .fade_in = music_fade_in})
                : Playback{};
  // Started and then paused, so that toggleMusic(true) has a track to resume.
  if (!music_on_) music.pause();
  return music;
}

bool Sounds::toggleSound(bool on) {
  // Set before the click, so the click is heard when sound is turned on and not when it is turned
  // off.
  sound_on_ = on;
  buttonSound();
  context_.session.sound = on;
  context_.utils.saveSession();
  return on;
}

bool Sounds::toggleMusic(bool on) {
  music_on_ = on;
  if (on) {
    channels.bgMusic.resume();
  } else {
    channels.bgMusic.pause();
  }
  context_.session.music = on;
  context_.utils.saveSession();
  return on;
}

void Sounds::destroy() {
  channels = {};
  // Playback stops before the sounds are unloaded. Pointers that load_sound() gave out are invalid
  // after the clear.
  context_.engine.audio.stop_all();
  loaded_.clear();
}

}  // namespace quillbee::core
