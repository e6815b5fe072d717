/*
 * Checks what the game reports to the outside: debug log lines and calls to the analytics plugin.
 * Each test acts through the context of a simulated device, then reads back the log or the
 * PluginCalled events, so the exact text sent is compared. The Firebase fixture starts the plugin
 * on an Android play device and clears the events of that start, which leaves its tests with their
 * own calls alone.
 */
#include "core/game_scene.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using simulator::PluginCalled;
using testing::ElementsAre;
using tests::CoreDevice;

TEST(DebugLog, SpeaksOnlyInDebug) {
  for (const bool debug : {false, true}) {
    CoreDevice device({.debug = debug});
    DebugLog(device.context, "TAG")("{} stars", 3);
    DebugLog(device.context, "SCENE LIFT", DebugLog::Style::hub_scene)("up");
    DebugLog(device.context, "game_bones_1", DebugLog::Style::ward_step)("won");
    print_r(device.context, {{"a", 1}, {"list", {"x"}}}, "#");
    // The three styles differ in what stands before the bracketed number: a space, nothing, or a
    // colon and a space. In the nested list the first element gets index 1, not 0, and each level
    // indents by four more spaces after the prefix.
    const std::vector<std::string> lines = {"TAG (1699963200): 3 stars",
                                            "SCENE LIFT(1699963200): up",
                                            "game_bones_1: (1699963200): won",
                                            "#    [a] => 1",
                                            "#    [list] => {",
                                            "#        [1] => x",
                                            "#    }"};
    EXPECT_EQ(device.log(), debug ? lines : std::vector<std::string>{});
  }
}

TEST(Analytics, FirebaseRunsOnlyInThePlayEditionOnADevice) {
  for (const auto& [target, platform, runs] : {std::tuple{"play", Platform::android, true},
                                               {"play", Platform::simulator, false},
                                               {"amazon", Platform::android, false},
                                               {"itunes", Platform::ios, false},
                                               {"sorvanti", Platform::android, false}}) {
    CoreDevice device({.target = target, .platform = platform});
    EXPECT_FALSE(device.context.utils.init_google_analytics());
    EXPECT_FALSE(device.context.utils.init_gameanalytics());
    EXPECT_EQ(device.context.utils.init_firebase_analytics(), runs) << target;
    // The answer must equal showAds even in rows where Firebase does not run, so a true result
    // does not tell that a plugin call was made.
    EXPECT_EQ(device.context.utils.logScreen("menu"), device.context.tivoro_settings.showAds) << target;
    EXPECT_EQ(device.events().all<PluginCalled>().empty(), !runs) << target;
  }
}

class Firebase : public tests::CoreTest {
 protected:
  Firebase() : CoreTest({.target = "play", .platform = Platform::android}) {
    context.utils.init_firebase_analytics();
    events().clear();
  }

  std::vector<std::string> calls() {
    std::vector<std::string> all;
    // Name and JSON arguments are joined without a gap, as in log_screen["hall"].
    for (const auto& call : events().all<PluginCalled>()) all.push_back(call.call + Json(call.args).dump());
    return all;
  }
};

TEST_F(Firebase, GetsEventsCutToItsLimits) {
  // The two strings of an error are joined by a space into one argument of log_error.
  context.utils.logEvent("errors", "errorMessage: a", "stackTrace: b");
  // A line break becomes a space, and a missing value is sent as not_set.
  context.utils.logEvent("ads", "two\nlines", std::nullopt);
  context.utils.logEvent("ads", {{std::string(60, 'k'), std::string(150, 'v')}, {"n", 2}, {"on", true}});
  // A null Json is refused and sends nothing, which is why three calls are expected below and not
  // four.
  EXPECT_FALSE(context.utils.logEvent("ads", Json()));
  // The last pattern pads empty strings, so it stands for 40 times k and 100 times v: the key of
  // 60 and the value of 150 are cut, while the number and the boolean keep their types.
  EXPECT_THAT(
      calls(),
      ElementsAre(R"(log_error["errorMessage: a stackTrace: b"])", R"(log_event["ads",{"two lines":"not_set"}])",
                  fmt::format(R"(log_event["ads",{{"{:k<40}":"{:v<100}","n":2,"on":true}}])", "", "")));
}

TEST_F(Firebase, HearsOfASceneOnceItHasFadedIn) {
  engine().scenes.add<GameScene>("hall", context);
  context.change_scene("hall");
  // The new scene is current as soon as the change is asked for, but it counts as loaded, and is
  // logged, after the fade.
  const auto& scene = dynamic_cast<GameScene&>(*engine().scenes.current());
  EXPECT_FALSE(scene.is_loaded);
  advance(context.effect_time);
  EXPECT_TRUE(scene.is_loaded);
  EXPECT_THAT(calls(), ElementsAre(R"(log_screen["hall"])"));
}

}  // namespace
}  // namespace quillbee::core
