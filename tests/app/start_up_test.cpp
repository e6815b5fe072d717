/*
 * Launches the game under different editions, platforms and saved records, and checks the session
 * file, the sound, the language and the back key that result. The tests share the fixture's
 * documents folder, so a second launch within a test finds what the first one saved. `KeyCounter`
 * stands in for a real scene where only the number of back presses matters.
 */
#include "core/game_scene.h"
#include "core/json_values.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace quillbee::tests {
namespace {

using testing::Contains;
using testing::MatchesRegex;

class StartUp : public GameTest {
 protected:
  // An absent or unreadable file gives a null value, which equals none of the expected records.
  Json stored_session() const { return core::decode_json(documents.read("session.dat")).value_or(Json()); }
};

// What a first launch of the "sorvanti" edition leaves behind. Tests of later launches change only
// the fields they expect to differ.
Json first_session() {
  return {{"music", true},         {"sound", true},     {"patient_count", 0},
          {"notifications", true}, {"restored", false}, {"first_run", test_clock.count()},
          {"language_index", 1}};
}

TEST_F(StartUp, WaitsHalfASecondAndThenStartsTheMusic) {
  GameDevice device({.target = "sorvanti", .platform = Platform::android});
  EXPECT_TRUE(device.system().status_bar_hidden());
  EXPECT_TRUE(device.system().immersive());
  EXPECT_THAT(device.log(), Contains(MatchesRegex("Xx{12} Quillbee 4 1\\.22\\.s - .* x{13}X")));

  // Just short of the half second, the back key isn't taken and no record has been written; the
  // single frame after it brings both the record and the music.
  device.advance(480ms);
  EXPECT_FALSE(device.key("back"));
  EXPECT_FALSE(device.core().utils.fileExists("session.dat"));

  device.advance();
  EXPECT_TRUE(device.core().utils.fileExists("session.dat"));
  const SoundEvent music = device.events().all<SoundEvent>().at(0);
  EXPECT_EQ(std::tuple(music.file, music.volume, music.loops), std::tuple("sounds/bg_music.ogg", 0.4, forever));
  EXPECT_EQ(device.core().suffix, "-hd");
}

TEST_F(StartUp, ALaterLaunchKeepsTheRecordAndFollowsTheDeviceLanguage) {
  core::Context& first = launch({.target = "sorvanti"}).core();
  EXPECT_EQ(stored_session(), first_session());
  first.session.count_patient();
  first.sounds.toggleMusic(false);

  // Two days later, `first_run` must still hold the time of the first launch, which is why it
  // isn't among the updated fields. The language does change, from index 1 to 4, because it
  // follows the device and not the record.
  core::Context& second = launch({.target = "sorvanti", .locale = "de_DE", .clock = test_clock + 48h}).core();
  Json expected = first_session();
  expected.update({{"patient_count", 1}, {"music", false}, {"language_index", 4}});
  EXPECT_EQ(stored_session(), expected);
  // Switched-off music still has its channel, only paused.
  EXPECT_TRUE(second.sounds.channels.bgMusic.paused());
  EXPECT_EQ(second.curr_lang->native_yes, "Ja");
}

TEST_F(StartUp, ADamagedRecordIsReplaced) {
  // This is well-formed JSON, but 50,000 arrays deep, enough to exhaust the stack of a parser that
  // recurses without a limit.
  const std::string bottomless = "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
  // In order: an empty file, one cut off in the middle of a word, two valid values that aren't
  // objects, a string that isn't UTF-8, and the deep nesting.
  for (const std::string& damaged : {std::string(), std::string("{\"music\":tr"), std::string("7"), std::string("[1]"),
                                     std::string("\"\xff\""), bottomless}) {
    documents.write("session.dat", damaged);
    launch({.target = "sorvanti"});
    // The deep record is over 100,000 characters long, so a failure prints just its beginning.
    EXPECT_EQ(stored_session(), first_session()) << damaged.substr(0, 20);
  }
}

// The default record is written before the first start is stamped, so a disk that takes only the first write
// still loses the damaged file.
TEST_F(StartUp, ADamagedRecordIsReplacedBeforeTheFirstStartIsStamped) {
  documents.write("session.dat", "[1");
  {
    // Without spaces the default record takes 83 characters. The stamp adds 13 more and the digits
    // of the clock, which takes it past 100.
    const FullDisk full_disk(100);  // room for the default record, not for the stamped one
    launch({.target = "itunes"});
  }
  // Neither `first_run` nor `language_index` is here: the stamped record didn't fit, and this
  // edition chooses no language.
  EXPECT_EQ(
      stored_session(),
      Json({{"music", true}, {"sound", true}, {"patient_count", 0}, {"notifications", true}, {"restored", false}}));
}

TEST_F(StartUp, UnknownFieldsSurviveAndFieldsOfTheWrongTypeCountAsAbsent) {
  // Three fields are of no use as they stand: a string for a switch, a number too large for a
  // count and an array for a time. The last two fields must come through unchanged.
  documents.write("session.dat", R"({"sound":"yes","patient_count":1e99,"first_run":[],"coppa":"false","pet":[1]})");
  core::Context& context = launch({.target = "sorvanti"}).core();
  // `first_run` is stamped anew because its old value counted as absent. The other missing fields
  // aren't filled with defaults, since the record as a whole could be read.
  EXPECT_EQ(stored_session(),
            Json({{"first_run", test_clock.count()}, {"language_index", 1}, {"coppa", "false"}, {"pet", {1}}}));
  EXPECT_TRUE(context.session.coppa_is_false());
  // A missing `sound` field means that sound is off, although a new record has it on.
  EXPECT_FALSE(context.sounds.buttonSound().active());
}

TEST_F(StartUp, StoreEditionsChooseNoLanguage) {
  // The same locale gives the "sorvanti" edition German.
  EXPECT_EQ(launch({.target = "itunes", .locale = "de_DE"}).core().curr_lang, nullptr);
  EXPECT_FALSE(stored_session().contains("language_index"));
}

TEST_F(StartUp, OnlyThePlayEditionStartsGameServicesAndOnlyWhenTheyAreSwitchedOn) {
  // The second case differs from the first only in the switch and the third in the edition, so
  // each condition is shown to matter by itself.
  for (const auto& [target, enabled, started] :
       {std::tuple{"play", true, true}, {"play", false, false}, {"amazon", true, false}}) {
    GameDevice& game =
        launch({.target = target, .overrides = {{"game_services_enabled", enabled}}, .platform = Platform::android});
    game.advance(200ms);
    const auto calls = game.events().all<simulator::PluginCalled>();
    const bool asked =
        std::ranges::any_of(calls, [](const auto& call) { return call.plugin == "plugin.game_services"; });
    EXPECT_EQ(asked, started) << target << " " << enabled;
  }
}

class KeyCounter : public core::GameScene {
 public:
  using GameScene::GameScene;
  // Does nothing but count, so the scene stays open and a key that arrives twice would show.
  void onBackButtonPressed() override { ++presses; }

  int presses = 0;
};

KeyCounter& open_key_counter(GameDevice& device) {
  // Scenes belong to one launch, so each device needs the counter registered again.
  device.engine().scenes.add<KeyCounter>("counter", device.core());
  device.go_to("counter");
  // The scene must have fully arrived before it is fetched as the current one and sent keys.
  device.finish_scene_change();
  return dynamic_cast<KeyCounter&>(*device.engine().scenes.current());
}

TEST_F(StartUp, EachPlatformsBackKeyGoesToTheSceneOnce) {
  // On Android only "back" counts, the simulator uses "q" in its place, and iOS has no such key. A
  // key that isn't the back key must be reported as not handled.
  for (const auto& [platform, key, is_back] : {std::tuple{Platform::android, "back", true},
                                               {Platform::android, "q", false},
                                               {Platform::simulator, "q", true},
                                               {Platform::ios, "back", false}}) {
    const KeyCounter& scene = open_key_counter(launch({.target = "sorvanti", .platform = platform}));
    EXPECT_EQ(device().key(key), is_back) << key;
    EXPECT_EQ(scene.presses, is_back ? 1 : 0) << key;
  }
}

TEST_F(StartUp, OverlaysAndTheLoadingTextKeepTheBackKeyFromTheScene) {
  const KeyCounter& scene = open_key_counter(launch({.target = "sorvanti"}));
  device().core().KEY_EVENT_BLOCKED = true;
  // A blocked key is reported as not handled.
  EXPECT_FALSE(device().key("q"));

  device().core().KEY_EVENT_BLOCKED = false;
  device().core().utils.loading_img = device().engine().stage.add_group();
  // While the loading text is up the key is taken, unlike above, yet it goes no further: the scene
  // has counted neither press.
  EXPECT_TRUE(device().key("q"));
  EXPECT_EQ(scene.presses, 0);
}

}  // namespace
}  // namespace quillbee::tests
