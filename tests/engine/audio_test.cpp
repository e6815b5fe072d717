/*
 * Tests how channels are given out, how long sounds last, when completions arrive and how the gain
 * is mixed. The fixture's play() counts completions, with the stage as their owner. GainMeter
 * takes the place of the real output and keeps the latest gain and pause state of each channel, so
 * that the mix can be read as numbers.
 */
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

class Channels : public EngineTest {
 protected:
  Playback play(const PlayOptions& options = {}) {
    const Playback playback = audio.play(sound, options);
    playback.on_complete(stage(), [this] { ++completions; });
    return playback;
  }

  Audio& audio = engine().audio;
  Sound sound = audio.load("sounds/lift_open.ogg").value();
  int completions = 0;
};

TEST_F(Channels, AreChosenAboveTheReservedOnesUntilNoneIsFree) {
  audio.reserve_channels(2);
  // Automatic choice skips the two reserved channels and gives out 3 to 32. A reserved channel can
  // still be had by naming it.
  for (int channel = 3; channel <= 32; ++channel) EXPECT_EQ(play().channel(), channel);
  EXPECT_FALSE(play().active());
  EXPECT_EQ(play({.channel = 1}).channel(), 1);
}

TEST_F(Channels, ASoundLastsItsPassesAndNotWhilePaused) {
  // One loop means one repeat, so the sound lasts twice its length. The ten paused seconds do not
  // count, and a paused channel is not counted as busy.
  const Playback playback = play({.loops = 1, .fade_in = 2s});
  audio.pause_all();
  advance(10s);
  EXPECT_EQ(stats().channels, 0);
  audio.resume_all();
  advance(sound.samples->length * 2 - 50ms);
  EXPECT_TRUE(playback.active());
  advance(100ms);
  EXPECT_FALSE(playback.active());
  EXPECT_EQ(completions, 1);
}

TEST_F(Channels, StoppingCompletesLaterAndAnOldHandleLeavesTheNextSoundAlone) {
  const Playback first = play({.loops = forever});
  first.stop();
  // Completions are not called from inside stop(), but once time moves on.
  EXPECT_EQ(completions, 0);

  const Playback second = play({.loops = forever});
  // Both handles now name the same channel, so a handle must know its own sound and not just the
  // number. Otherwise the fade of the first would silence the second.
  ASSERT_EQ(second.channel(), first.channel());
  first.fade_out(0ms);
  advance(1s);
  EXPECT_TRUE(second.active());
  EXPECT_EQ(completions, 1);

  second.fade_out(500ms);
  advance(450ms);
  EXPECT_TRUE(second.active());
  advance(50ms);
  EXPECT_EQ(completions, 2);
}

TEST_F(Channels, ACompletionDiesWithItsOwner) {
  Group& owner = stage().add_group();
  const Playback playback = audio.play(sound);
  // The stop leaves this completion pending; destroying the owner must drop it before the next
  // frame.
  playback.on_complete(owner, [] { FAIL(); });
  playback.stop();
  owner.destroy();
  advance();
}

struct GainMeter : Speaker {
  std::shared_ptr<Samples> load(const std::filesystem::path&) override { return nullptr; }
  void play(int, std::shared_ptr<Samples>, int) override {}
  void stop(int) override {}
  void set_paused(int channel, bool paused) override { held[channel] = paused; }
  void set_gain(int channel, double gain) override { gains[channel] = gain; }

  std::map<int, double> gains;
  std::map<int, bool> held;
};

TEST_F(Channels, TheGainIsVolumeTimesFadeTimesMasterAndAPauseHoldsTheFade) {
  GainMeter speaker;
  Audio metered(engine(), speaker);
  // The engine runs its own Audio, not this second one, so the test has to run it every frame.
  stage().each_frame([&] { metered.run_frame(); });
  const Playback music = metered.play(sound, {.volume = 0.8, .loops = forever, .fade_in = 1s});
  metered.play(sound, {.loops = forever}).set_volume(0.6);
  EXPECT_EQ(speaker.gains[1], 0);

  advance(500ms);
  music.pause();
  metered.set_suspended(true);
  EXPECT_TRUE(speaker.held[2]);
  // Ending the suspension must wake channel 2 but not the music, which was paused by itself.
  metered.set_suspended(false);
  advance(1s);
  EXPECT_TRUE(speaker.held[1]);
  EXPECT_FALSE(speaker.held[2]);
  // Half of the fade had passed before the pause, and the second spent paused adds nothing: 0.8 *
  // 0.5 = 0.4.
  EXPECT_NEAR(speaker.gains[1], 0.4, 1e-6);

  music.resume();
  metered.set_master_volume(0.5);
  advance(1s);
  // The fade is complete now and the master volume halves both: 0.8 * 0.5 = 0.4 and 0.6 * 0.5 =
  // 0.3.
  EXPECT_NEAR(speaker.gains[1], 0.4, 1e-6);
  EXPECT_NEAR(speaker.gains[2], 0.3, 1e-6);
}

}  // namespace
}  // namespace quillbee::tests
