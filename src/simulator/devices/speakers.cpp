/*
 * Plays sounds by decoding their files as they play. Loading opens a file just long enough to
 * learn its length and keeps the path; playing opens it again as a stream that belongs to one
 * channel. The mixer's thread then pulls the sound through an effect callback, which decodes and
 * converts pieces until its buffer is full. Channels count from 1 here and from 0 in the mixer.
 */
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

  // libsndfile gives SF_COUNT_MAX when it cannot tell the number of frames, and no length can be
  // made of that.
  bool readable() const { return file && format.frames > 0 && format.frames < SF_COUNT_MAX; }
  // A frame holds one sample for each channel, so stereo does not count double: 66150 frames at
  // 44100 Hz are 1500 ms.
  Millis length() const { return Millis{1000.0 * static_cast<double>(format.frames) / format.samplerate}; }

  // Stands before the handle because members are initialised in this order: the other way round,
  // the zeroing would wipe what `sf_open` filled in.
  SF_INFO format{};
  CHandle<SNDFILE, sf_close> file;
};

struct KnownFile : Samples {
  std::filesystem::path path;
};

// Reads no more of a sound than its length.
class FileSpeaker : public Speaker {
 public:
  std::shared_ptr<Samples> load(const std::filesystem::path& file) override {
    const SoundFile sound(file);
    if (!sound.readable()) return nullptr;
    auto samples = std::make_shared<KnownFile>();
    samples->length = sound.length();
    samples->path = file;
    return samples;
  }
};

class SilentSpeaker : public FileSpeaker {
 public:
  void play(int /*channel*/, std::shared_ptr<Samples> /*samples*/, int /*loops*/) override {}
  void stop(int /*channel*/) override {}
  void set_paused(int /*channel*/, bool /*paused*/) override {}
  void set_gain(int /*channel*/, double /*gain*/) override {}
};

// A file that is decoded piece by piece as the mixer asks for it, so that no frame waits for a whole tune.
class Stream {
 public:
  Stream(const std::filesystem::path& file, int loops) : sound_(file), loops_left_(loops) {
    if (!sound_.readable()) return;
    converter_.reset(SDL_NewAudioStream(AUDIO_F32SYS, sound_.format.channels, sound_.format.samplerate, AUDIO_S16SYS,
                                        output_channels, output_rate));
    piece_.resize(static_cast<size_t>(output_buffer_frames) * sound_.format.channels);
  }

  bool playable() const { return converter_ != nullptr; }

  // A `Mix_EffectFunc_t`, called on the mixer's thread. Past the end it leaves the output as it is.
  static void fill(int /*channel*/, void* output, int bytes, void* self) {
    Stream& stream = *static_cast<Stream*>(self);
    while (!stream.ended_ && SDL_AudioStreamAvailable(stream.converter_.get()) < bytes) stream.decode_piece();
    SDL_AudioStreamGet(stream.converter_.get(), output, bytes);
  }

 private:
  void decode_piece() {
    sf_count_t count = read();
    // Loops are the repeats after the first pass: 2 plays the file three times, and a negative
    // number never runs out. If even the rewound file gives nothing, the stream ends.
    if (count == 0 && loops_left_ != 0) {
      if (loops_left_ > 0) --loops_left_;
      sf_seek(sound_.file.get(), 0, SEEK_SET);
      count = read();
    }
    const int bytes = static_cast<int>(count * sizeof(float));
    ended_ = count == 0 || SDL_AudioStreamPut(converter_.get(), piece_.data(), bytes) != 0;
    // The converter holds samples back for resampling; the flush releases them, so that the tail
    // is heard.
    if (ended_) SDL_AudioStreamFlush(converter_.get());
  }

  sf_count_t read() { return sf_read_float(sound_.file.get(), piece_.data(), std::ssize(piece_)); }

  SoundFile sound_;
  int loops_left_;
  CHandle<SDL_AudioStream, SDL_FreeAudioStream> converter_;
  std::vector<float> piece_;
  bool ended_ = false;
};

// The mixer's channels play only what is whole in memory. So each loops over a moment of silence, and an effect
// writes the stream over it.
class SoundCard : public FileSpeaker {
 public:
  SoundCard() { Mix_AllocateChannels(channel_count); }
  SoundCard(const SoundCard&) = delete;
  SoundCard& operator=(const SoundCard&) = delete;
  ~SoundCard() override {
    // Ends the callbacks while the streams and the silence still exist, since members are
    // destroyed after this body.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void play(int channel, std::shared_ptr<Samples> samples, int loops) override {
    stop(channel);
    const auto& stream = streams_[channel - 1] =
        std::make_unique<Stream>(static_cast<KnownFile&>(*samples).path, loops);
    if (!stream->playable()) return;
    constexpr int for_ever = -1;
    // Registered before the channel starts, so that its first buffer already comes from the
    // stream.
    Mix_RegisterEffect(channel - 1, Stream::fill, nullptr, stream.get());
    Mix_PlayChannel(channel - 1, &silence_, for_ever);
  }
  void stop(int channel) override {
    // The order matters: until the effect is unregistered, the mixer's thread may be inside `fill`
    // with a pointer to the stream, so the stream is freed last.
    Mix_HaltChannel(channel - 1);
    Mix_UnregisterAllEffects(channel - 1);
    streams_[channel - 1].reset();
  }
  void set_paused(int channel, bool paused) override { paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1); }
  void set_gain(int channel, double gain) override {
    Mix_Volume(channel - 1, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }

 private:
  std::array<Uint8, sizeof(Sint16) * output_channels * output_buffer_frames> zeros_{};
  Mix_Chunk silence_{.abuf = zeros_.data(), .alen = static_cast<Uint32>(zeros_.size()), .volume = MIX_MAX_VOLUME};
  std::array<std::unique_ptr<Stream>, channel_count> streams_;
};

}  // namespace

std::unique_ptr<Speaker> make_silent_speaker() { return std::make_unique<SilentSpeaker>(); }

std::unique_ptr<Speaker> open_sound_card() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  constexpr int no_changes = 0;
  // With no changes allowed, SDL converts for a device that differs, and the format that the
  // streams produce stays right.
  if (Mix_OpenAudioDevice(output_rate, AUDIO_S16SYS, output_channels, output_buffer_frames, nullptr, no_changes) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SoundCard>();
}

}  // namespace quillbee::simulator
