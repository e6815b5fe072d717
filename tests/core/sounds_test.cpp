/*
 * Checks the sound table and the player that uses it. One suite plays the whole table on two
 * platforms; the Sounding tests play single names and look at the SoundEvents, the number of busy
 * channels and the returned Playback. A sound that cannot be played gives an inactive Playback,
 * not an error.
 */
#include <set>

#include "core/sound_table.h"
#include "core/tracked_sound.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using Sounding = tests::CoreTest;

// The parameter is a platform and the file extension its sounds must have.
class EverySound : public testing::TestWithParam<std::pair<Platform, std::string>> {};

TEST_P(EverySound, LoadsAndPlays) {
  const auto& [platform, extension] = GetParam();
  tests::CoreDevice device({.target = "sorvanti", .platform = platform});
  // Adding or removing a table entry means changing this number too.
  EXPECT_EQ(sounds_def().size(), 125);
  for (const SoundDefinition& sound : sounds_def()) {
    const Playback playback = device.context.sounds.play_sound(sound.name);
    device.advance();
    ASSERT_TRUE(playback.active()) << sound.name;
    EXPECT_THAT(device.events().all<SoundEvent>().back().file, testing::EndsWith(extension));
    // Without the stop, a table of 125 sounds could use up the channels and later entries would
    // fail for the wrong reason.
    playback.stop();
  }
}

// The dot is cut from the extension because test names may not contain one.
INSTANTIATE_TEST_SUITE_P(FileTypes, EverySound,
                         testing::Values(std::pair{Platform::simulator, ".caf"}, std::pair{Platform::android, ".ogg"}),
                         [](const auto& test) { return test.param.second.substr(1); });

TEST_F(Sounding, TheTableGivesTheFileAndTheVolume) {
  const auto played = [this](std::string_view name, const SoundOptions& options = {}) {
    context.sounds.play_sound(name, options);
    const SoundEvent sound = events().all<SoundEvent>().back();
    return fmt::format("{} {} on {}", sound.file, sound.volume, sound.channel);
  };
  // A name need not match its file: comp_voice_03 plays the file of 02. The channels count up from
  // 3 as each sound takes the next free one, and an explicit volume or channel wins over the table
  // and the automatic choice.
  EXPECT_EQ(played("comp_voice_03"), "sounds/comp_voice_02.caf 1 on 3");
  EXPECT_EQ(played("chick_jump_01"), "sounds/chick_jump_01.caf 0.3 on 4");
  EXPECT_EQ(played("chick_jump_01", {.volume = 1, .channel = 1}), "sounds/chick_jump_01.caf 1 on 1");
  EXPECT_EQ(played("button_sound"), "sounds/snd_generic.caf 1 on 5");
  EXPECT_FALSE(context.sounds.play_sound("digest_monster_10").active());
}

TEST_F(Sounding, AnEffectThatFindsNoChannelIsNotPlayed) {
  // Effects start at channel 3, so thirty of them fill the channels up to 32. The next is refused,
  // through TrackedSound as well, and leaves no event.
  for (int i = 0; i < 30; ++i) context.sounds.play_sound("popup");
  EXPECT_FALSE(context.sounds.play_sound("no").active());
  EXPECT_FALSE(TrackedSound(context, stage()).play_sound("no").active());
  EXPECT_EQ(events().all<SoundEvent>().size(), 30);
}

TEST_F(Sounding, AMissingSoundIsShownOnlyToADeveloperWhoAsksForIt) {
  // Debug stays on for both rounds, so debug_osd alone decides whether the message appears.
  context.tivoro_settings.debug = true;
  for (const bool asked : {false, true}) {
    context.tivoro_settings.debug_osd = asked;
    context.sounds.play_sound("moo");
    advance(6s);
    EXPECT_EQ(texts("MISSING SOUND: moo").size(), asked ? 1 : 0);
  }
}

TEST_F(Sounding, ARandomNameIsAnyMemberOfItsFamily) {
  std::set<std::string> drawn;
  // If the draws are even, the chance that one of ten names is missing after 200 draws is about 10
  // * 0.9^200, or less than one in a hundred million.
  for (int i = 0; i < 200; ++i) drawn.insert(context.sounds.random_name("digest_monster"));
  EXPECT_EQ(drawn.size(), 10);
  for (const std::string& name : drawn) EXPECT_NE(find_sound(name), nullptr) << name;
}

TEST_F(Sounding, TheSwitchesSilenceEffectsAndMusicApartAndAreSaved) {
  const Playback music = context.sounds.bgMusic("bg_music");
  context.sounds.toggleSound(false);
  EXPECT_FALSE(context.sounds.play_sound("popup").active());
  // The music keeps its channel while effects are off, and the switch is already in the saved
  // table without any further call.
  EXPECT_EQ(stats().channels, 1);
  EXPECT_EQ(context.utils.loadTable("session.dat")->at("sound"), false);

  context.sounds.toggleMusic(false);
  EXPECT_TRUE(music.paused());
  // Switching effects on plays a sound by itself, which is why two channels are busy at the end.
  context.sounds.toggleSound(true);
  context.sounds.toggleMusic(true);
  EXPECT_EQ(stats().channels, 2);  // the click and the music
}

TEST_F(Sounding, NewMusicFadesOverTheOldOrWaitsPaused) {
  const Playback first = context.sounds.bgMusic("bg_music");
  advance(2s);
  const Playback second = context.sounds.bgMusic("bg_music", 0);
  // The old music takes about three seconds to fade: it still sounds after 2.9 s and is gone after
  // 3.1 s.
  advance(2900ms);
  EXPECT_TRUE(first.active());
  advance(200ms);
  EXPECT_FALSE(first.active());

  context.sounds.toggleMusic(false);
  EXPECT_TRUE(context.sounds.bgMusic("bg_music").paused());
  // With music off there is no fade: the old piece has ended before any time passes, and the new
  // one waits paused.
  EXPECT_FALSE(second.active());
}

}  // namespace
}  // namespace quillbee::core
