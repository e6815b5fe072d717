// The whole game on the real mixer, whose output SDL's "disk" driver writes to a file. That file is a pipe, so the
// mixer runs no faster than the test listens, whatever the machine.
#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <numeric>
#include <span>

#include "core/sound_table.h"
#include "simulator/c_handle.h"
#include "simulator/devices/speakers.h"
#include "support/game_test.h"

namespace quillbee::tests {
namespace {

// The left channel, from -1 to 1.
using Wave = std::vector<float>;

// The mixer works in blocks of this many samples, and starts every sound with one.
constexpr size_t block = 1024;
// More than the mixer can be ahead of the listener.
constexpr Millis latency = 200ms;

size_t samples_in(Millis time) { return static_cast<size_t>(std::lround(44100 * (time / 1s))); }

double dot(std::span<const float> a, std::span<const float> b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

// At what volume a recording holds a sound, where it is most like it.
double volume_of(const Wave& sound, const Wave& recording) {
  double best_likeness = 0;
  double volume = 0;
  for (size_t start = 0; start + sound.size() <= recording.size(); start += block) {
    const auto piece = std::span(recording).subspan(start, sound.size());
    const double shared = dot(sound, piece);
    const double likeness = shared > 0 ? shared / std::sqrt(dot(piece, piece)) : 0;
    if (likeness <= best_likeness) continue;
    best_likeness = likeness;
    volume = shared / dot(sound, sound);
  }
  return volume;
}

class Microphone {
 public:
  Microphone() {
    const std::string file = folder_.path() / "output.raw";
    mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
    pipe_ = open(file.c_str(), O_RDONLY | O_NONBLOCK);  // or it would wait for the mixer to open its end
    fcntl(pipe_, F_SETFL, 0);
    fcntl(pipe_, F_SETPIPE_SZ, sizeof(Block));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
  }

  // Until this is done, the mixer waits for its listener and cannot be closed.
  void unplug() const {
    std::signal(SIGPIPE, SIG_IGN);
    close(pipe_);
    unsetenv("SDL_AUDIODRIVER");
  }

  void record_block(Wave& recording) const {
    Block stereo{};
    for (std::span<std::byte> rest = std::as_writable_bytes(std::span(stereo)); !rest.empty();) {
      const ssize_t count = read(pipe_, rest.data(), rest.size());
      if (count <= 0) throw std::runtime_error("the mixer does not write");
      rest = rest.subspan(count);
    }
    for (const auto& sample : stereo) recording.push_back(static_cast<float>(sample[0]) / 32768);
  }

 private:
  using Block = std::array<std::array<std::int16_t, 2>, block>;

  TemporaryDirectory folder_;
  int pipe_;
};

class Mixer : public testing::TestWithParam<std::pair<Platform, std::string>> {
 protected:
  ~Mixer() override {
    microphone_.unplug();
    EXPECT_TRUE(device.events().all<UnhandledErrorEvent>().empty());
    EXPECT_TRUE(device.events().all<ResourceMissingEvent>().empty());
  }

  // While the game stands still.
  Wave record(Millis time) const {
    Wave recording;
    while (recording.size() < samples_in(time)) microphone_.record_block(recording);
    return recording;
  }

  Wave play_for(Millis time) {
    Wave recording;
    for (Millis played = frame_time; played <= time; played += frame_time) {
      device.advance();
      while (recording.size() < samples_in(played)) microphone_.record_block(recording);
    }
    return recording;
  }

  void tap(std::string_view picture) {
    for (const simulator::NodeReport& node : device.nodes()) {
      if (node.image.value_or("").find(picture) == std::string::npos) continue;
      device.touch(TouchPhase::began, node.bounds.centre());
      return device.touch(TouchPhase::ended, node.bounds.centre());
    }
    ADD_FAILURE() << "there is no " << picture;
  }

  // A piece of a sound's file, of the type that this device must choose.
  Wave file(std::string_view stem, Millis length, Millis from = {}) {
    const auto path = device.engine().files.path(fmt::format("sounds/{}.{}", stem, GetParam().second));
    SF_INFO format{};
    const simulator::CHandle<SNDFILE, sf_close> sound(sf_open(path.c_str(), SFM_READ, &format));
    std::vector<float> all(samples_in(from + length) * format.channels);
    all.resize(sf_read_float(sound.get(), all.data(), std::ssize(all)));
    Wave left;
    const size_t first = samples_in(from) / block * block;
    for (size_t i = first * format.channels; i < all.size(); i += format.channels) left.push_back(all[i]);
    return left;
  }

 private:
  Microphone microphone_;
  TemporaryDirectory documents_;

 protected:
  simulator::Simulator device{
      {.target = "sorvanti", .platform = GetParam().first, .documents = documents_.path(), .clock = test_clock},
      {.speaker = simulator::open_sound_card()}};
  app::Game& game = static_cast<simulator::HostedGame&>(device.launch(simulator::HostedGame::start)).game;
};

TEST_P(Mixer, CarriesTheMusicAndTheClickAndIsSilentWhileTheSwitchIsOff) {
  const Wave click = file("snd_generic", 150ms);
  const Wave menu = play_for(4s);
  EXPECT_NEAR(volume_of(file("bg_music", 500ms, 2500ms), menu), core::bg_music_volume, 0.02);
  EXPECT_LT(volume_of(click, menu), 0.5);

  tap("button_sound_11");
  EXPECT_NEAR(volume_of(click, play_for(1s)), 1, 0.2);
  tap("button_start");
  const Wave switched_off = play_for(3s);
  EXPECT_EQ(device.scene(), "scene_reception");
  EXPECT_EQ(dot(switched_off, switched_off), 0);

  device.go_to("menu");
  play_for(500ms);
  tap("button_sound_12");
  EXPECT_NEAR(volume_of(file("bg_music", 500ms, 5s), play_for(3s)), core::bg_music_volume, 0.02);
}

TEST_P(Mixer, PlaysEveryNameFromItsFileAtItsVolume) {
  device.advance(1s);
  core::Sounds& sounds = game.core().sounds;
  for (const core::SoundDefinition& sound : core::sounds_def()) {
    device.engine().audio.stop_all();
    record(latency);
    sounds.play_sound(sound.name);
    EXPECT_THAT(device.events().all<SoundEvent>().back().file, testing::EndsWith(GetParam().second));
    EXPECT_NEAR(volume_of(file(sound.stem, 200ms), record(200ms + latency)), sound.volume, 0.02) << sound.name;
  }
}

TEST_P(Mixer, RepeatsASoundAsOftenAsAsked) {
  Audio& audio = device.engine().audio;
  const Sound click = audio.load("sounds/snd_generic." + GetParam().second).value();
  const auto energy_with = [&](int loops) {
    audio.play(click, {.loops = loops});
    const Wave heard = record(click.samples->length * 5 + latency);
    return dot(heard, heard);
  };
  const double once = energy_with(0);
  EXPECT_NEAR(energy_with(2) / once, 3, 0.01);
  EXPECT_GT(energy_with(forever) / once, 4.5);
}

INSTANTIATE_TEST_SUITE_P(FileTypes, Mixer,
                         testing::Values(std::pair{Platform::simulator, "caf"}, std::pair{Platform::android, "ogg"}),
                         [](const auto& test) { return test.param.second; });

}  // namespace
}  // namespace quillbee::tests
