#include "simulator/devices/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "simulator/c_handle.h"

namespace quillbee::simulator {
namespace {

constexpr int output_rate = 44100;
constexpr int output_channels = 2;
constexpr int output_buffer_frames = 1024;

struct SoundFile {
  explicit SoundFile(const std::filesystem::path& path) : file(sf_open(path.c_str(), SFM_READ, &format)) {}

  bool readable() const { return file && format.frames > 0 && format.frames < SF_COUNT_MAX; }
  Millis length() const { return Millis{1000.0 * static_cast<double>(format.frames) / format.samplerate}; }

  SF_INFO format{};
  CHandle<SNDFILE, sf_close> file;
};

class SilentSpeaker : public Speaker {
 public:
  std::shared_ptr<Samples> load(const std::filesystem::path& file) override {
    const SoundFile sound(file);
    if (!sound.readable()) return nullptr;
    auto samples = std::make_shared<Samples>();
    samples->length = sound.length();
    return samples;
  }
  void play(int /*channel*/, std::shared_ptr<Samples> /*samples*/, int /*loops*/) override {}
  void stop(int /*channel*/) override {}
  void set_paused(int /*channel*/, bool /*paused*/) override {}
  void set_gain(int /*channel*/, double /*gain*/) override {}
};

// In the format of the output; empty when it cannot be converted.
std::vector<Uint8> decode(const SoundFile& sound) {
  const CHandle<SDL_AudioStream, SDL_FreeAudioStream> converter(SDL_NewAudioStream(
      AUDIO_F32SYS, sound.format.channels, sound.format.samplerate, AUDIO_S16SYS, output_channels, output_rate));
  if (!converter) return {};
  std::vector<float> piece(4096 * sound.format.channels);
  while (const sf_count_t count = sf_read_float(sound.file.get(), piece.data(), std::ssize(piece))) {
    SDL_AudioStreamPut(converter.get(), piece.data(), static_cast<int>(count * sizeof(float)));
  }
  SDL_AudioStreamFlush(converter.get());
  std::vector<Uint8> bytes(SDL_AudioStreamAvailable(converter.get()));
  SDL_AudioStreamGet(converter.get(), bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

class SoundCard : public Speaker {
 public:
  SoundCard() { Mix_AllocateChannels(channel_count); }
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<Samples> load(const std::filesystem::path& file) override {
    const SoundFile sound(file);
    if (!sound.readable()) return nullptr;
    auto samples = std::make_shared<Decoded>();
    samples->length = sound.length();
    samples->bytes = decode(sound);
    samples->chunk = {
        .abuf = samples->bytes.data(), .alen = static_cast<Uint32>(samples->bytes.size()), .volume = MIX_MAX_VOLUME};
    return samples->bytes.empty() ? nullptr : samples;
  }

  void play(int channel, std::shared_ptr<Samples> samples, int loops) override {
    Mix_PlayChannel(channel - 1, &static_cast<Decoded&>(*samples).chunk, loops);
    playing_[channel - 1] = std::move(samples);  // only now has the mixer let go of the previous ones
  }
  void stop(int channel) override { Mix_HaltChannel(channel - 1); }
  void set_paused(int channel, bool paused) override { paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1); }
  void set_gain(int channel, double gain) override {
    Mix_Volume(channel - 1, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }

 private:
  struct Decoded : Samples {
    std::vector<Uint8> bytes;
    Mix_Chunk chunk{};
  };

  std::array<std::shared_ptr<Samples>, channel_count> playing_;
};

}  // namespace

std::unique_ptr<Speaker> make_silent_speaker() { return std::make_unique<SilentSpeaker>(); }

std::unique_ptr<Speaker> open_sound_card() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  constexpr int no_changes = 0;
  if (Mix_OpenAudioDevice(output_rate, AUDIO_S16SYS, output_channels, output_buffer_frames, nullptr, no_changes) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SoundCard>();
}

}  // namespace quillbee::simulator
