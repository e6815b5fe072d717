/*
 * Feeds JSON commands to the simulator's script driver and checks its replies against what the
 * engine really did. ScriptTest is its own device, with a small game, Hospital, whose one scene
 * shows the chosen patient as text. Commands go through send, which expects success, or straight
 * to the driver where a refusal is expected. The clock moves only when a command or the test
 * advances it, so times in replies and event lists can be compared exactly.
 */
#include <sstream>

#include "engine/image_codec.h"
#include "simulator/script_driver.h"
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// Shows its patient as text, so a test can tell from the nodes which value reached the scene.
struct Room : Group, Scene {
  Room(Group& parent, const std::optional<int>& patient) : Group(parent) {
    add<Text>(patient ? std::to_string(*patient) : "nobody");
  }
};

class Hospital : public simulator::Application {
 public:
  // The scene is registered once, while there is no patient; each room is later built from what
  // patient_ holds by then.
  explicit Hospital(Engine& engine) : engine_(engine) { engine.scenes.add<Room>("room", patient_); }

  void go_to(const std::string& scene, std::optional<int> patient) override {
    // Has to come before the change, because the new room reads the member.
    patient_ = patient;
    engine_.scenes.change(scene, SceneEffect::cross_fade, 100ms);
  }

 private:
  Engine& engine_;
  std::optional<int> patient_;
};

class ScriptTest : public EngineTest {
 protected:
  ScriptTest() : EngineTest({.platform = Platform::android}) {
    launch([](Engine& engine, const auto& /*options*/) { return std::make_unique<Hospital>(engine); });
  }

  // Expects success and prints the whole reply if there is none, so callers need only look at the
  // fields they care about.
  Json send(const std::string& command) {
    Json reply = driver.execute(command);
    EXPECT_EQ(reply["ok"], true) << reply;
    return reply;
  }

  // Made after the device it drives and before the constructor's body launches the game.
  simulator::ScriptDriver driver{*this};
};

TEST_F(ScriptTest, AnswersEachLineWithTheTimeAndTheScene) {
  std::istringstream commands(R"({"do":"advance","ms":0}
{"do":"advance","ms":490}

nonsense
{"do":"goto","scene":"room","patient":3}
{"do":"suspend","seconds":3601})");
  std::ostringstream replies;
  driver.run(commands, replies);

  // Even an advance of 0 runs one frame of 16.667 ms. The next 490 ms hold 29 whole frames, which
  // makes 30 frames or 500 ms. The empty line gets no reply, the bad one leaves the time alone,
  // and the suspension adds 3601000 ms.
  EXPECT_EQ(replies.str(), R"({"ms":16.667,"ok":true,"scene":null}
{"ms":500,"ok":true,"scene":null}
{"error":"a command is one JSON object","ms":500,"ok":false,"scene":null}
{"ms":500,"ok":true,"scene":"room"}
{"ms":3601500,"ok":true,"scene":"room"}
)");
  // The suspension moves the wall clock too, while the half second of frames does not show in its
  // whole seconds.
  EXPECT_EQ(engine().clock.wall(), test_clock + 3601s);
  EXPECT_EQ(texts("3").size(), 1);
}

TEST_F(ScriptTest, TurnsDownBadCommandsAndChangesNothing) {
  for (const char* command :
       {"[]", "{}", R"({"do":7})", R"({"do":"dance"})", R"({"do":"advance"})", R"({"do":"advance","ms":-1})",
        R"({"do":"advance","ms":1e300})", R"({"do":"advance","ms":"5"})", R"({"do":"touch","phase":"began","x":1})",
        R"({"do":"touch","phase":"poked","x":1,"y":1})", R"({"do":"key"})", R"({"do":"alert","button":1})",
        R"({"do":"suspend"})", R"({"do":"goto","scene":"attic"})", R"({"do":"goto","scene":"room","patient":1.5})",
        R"({"do":"screenshot","file":"/no/such/folder.png"})", R"({"do":"plugin_answer","call":"x"})",
        R"({"do":"plugin_event"})", R"({"do":"plugin_event","event":{"name":1}})"}) {
    // One driver takes all the commands in turn, so if one moved the time or changed the scene,
    // the replies after it would show that too.
    const Json reply = driver.execute(command);
    EXPECT_EQ(reply.at("ok"), false) << command;
    EXPECT_TRUE(reply.at("error").is_string()) << command;
    EXPECT_EQ(reply.at("ms"), 0) << command;
    EXPECT_EQ(reply.at("scene"), nullptr) << command;
  }
}

TEST_F(ScriptTest, DeliversTouchesKeysAnswersAndSuspensions) {
  std::vector<std::string> heard;
  stage().listen<TouchEvent>([&](const TouchEvent& touch) {
    heard.push_back(fmt::format("touch {} at {} from {}", int(touch.phase), touch.position.x, touch.start.x));
  });
  stage().listen<KeyEvent>(
      [&](const KeyEvent& key) { heard.push_back(fmt::format("{} {}", key.name, int(key.phase))); });
  stage().listen<SystemEvent>([&](const SystemEvent& event) {
    heard.emplace_back(event.type == SystemEvent::Type::suspend ? "suspend" : "resume");
  });
  engine().show_alert(stage(), {.buttons = {"No", "Yes"}},
                      [&](AlertAnswer answer) { heard.push_back(fmt::format("button {}", answer.value())); });

  // There are two buttons, counted from 1. The refused answer must leave the alert open, or the
  // next command would have nothing to answer.
  EXPECT_EQ(driver.execute(R"({"do":"alert","button":3})")["ok"], false);
  send(R"({"do":"alert","button":2})");
  send(R"({"do":"touch","phase":"began","x":105,"y":402})");
  // The touch ends elsewhere without a move between, and the event still carries the 105 where it
  // began.
  send(R"({"do":"touch","phase":"ended","x":7.5,"y":402})");
  // One command presses and releases the key, hence the two entries with phases 0 and 1.
  send(R"({"do":"key","name":"back"})");
  send(R"({"do":"suspend","seconds":1})");

  EXPECT_THAT(heard, ElementsAre("button 2", "touch 0 at 105 from 105", "touch 2 at 7.5 from 105", "back 0", "back 1",
                                 "suspend", "resume"));
}

TEST_F(ScriptTest, ListsTheVisibleNodesAndCountsWhatIsAlive) {
  expect_missing(".png");
  Group& group = stage().add_group({.position = Point{100, 200}, .scale = 2, .alpha = 0.5});
  group.add_image("a.png", {10, 20}, {.position = Point{5, 5}, .anchor = anchors::top_left, .alpha = 0.5});
  group.add<Sprite>("b.png", SpriteData{.frames = {{0, 0, 4, 4}}}, std::vector<Sequence>{{"idle", {1, 1}}})
      .set_frame(2);
  stage().add<Text>("Hello", TextStyle{.width = 40, .height = 10});
  // Neither the hidden group nor the disc in it may appear in the list.
  stage().add_group({.visible = false}).add<Disc>(3);
  // This timer is the one that the statistics count below.
  stage().add<Disc>(3).after(1s, [] {});

  // Positions, sizes and alpha are those on the screen: the image is at 100 + 2 * 5 = 110, is 2 *
  // 10 = 20 wide and has alpha 0.5 * 0.5 = 0.25. The sprite's 4 by 4 frame is doubled about its
  // centre, from 96 to 104. Groups themselves are not listed.
  EXPECT_EQ(send(R"({"do":"nodes"})")["nodes"], Json::parse(R"([
    {"bounds": [110, 210, 130, 250], "x": 110, "y": 210, "alpha": 0.25, "image": "a.png"},
    {"bounds": [96, 196, 104, 204], "x": 100, "y": 200, "alpha": 0.5, "image": "b.png", "sequence": "idle", "frame": 2},
    {"bounds": [-20, -5, 20, 5], "x": 0, "y": 0, "alpha": 1, "text": "Hello"},
    {"bounds": [-3, -3, 3, 3], "x": 0, "y": 0, "alpha": 1}])"));
  const Json counts = send(R"({"do":"stats"})");
  for (const char* name : {"nodes", "transitions", "listeners", "bodies", "channels"}) EXPECT_GE(counts.at(name), 0);
  EXPECT_EQ(counts.at("timers"), 1);
}

TEST_F(ScriptTest, ReportsEachEventOnce) {
  expect_error("ouch");
  expect_missing("sounds/none.ogg");
  stage().listen<UnhandledErrorEvent>([](const auto& /*error*/) { return true; });
  stage().after(50ms, [] { throw std::runtime_error("ouch"); });
  go_to("room");
  // Lets the timer throw at 50 ms. Everything after this happens without further time passing and
  // so carries the same stamp.
  advance(50ms);
  engine().audio.play({"sounds/pop.ogg", std::make_shared<Samples>()}, {.volume = 0.5, .loops = -1, .channel = 3});
  engine().audio.load("sounds/none.ogg");
  engine().show_alert(stage(), {"Title", "Message", {"One", "Two"}});
  engine().system.open_url("https://store.invalid/");
  engine().http.get(stage(), {.url = "https://ads.invalid/a"}, {});
  // The empty optional must turn up as null among the arguments.
  engine().plugins.find("ads")->call("init", "", false, std::optional<int>{});
  engine().system.request_quit();

  EXPECT_EQ(send(R"({"do":"events"})")["events"], Json::parse(R"([
    {"ms": 0, "kind": "scene", "name": "room"},
    {"ms": 50, "kind": "error", "message": "ouch"},
    {"ms": 50, "kind": "sound", "file": "sounds/pop.ogg", "channel": 3, "volume": 0.5, "loops": -1},
    {"ms": 50, "kind": "missing", "file": "sounds/none.ogg"},
    {"ms": 50, "kind": "alert", "title": "Title", "message": "Message", "buttons": ["One", "Two"]},
    {"ms": 50, "kind": "open_url", "url": "https://store.invalid/"},
    {"ms": 50, "kind": "http", "url": "https://ads.invalid/a"},
    {"ms": 50, "kind": "plugin", "plugin": "ads", "call": "init", "args": ["", false, null]},
    {"ms": 50, "kind": "quit"}])"));
  // Asking for the events also empties the list.
  EXPECT_EQ(send(R"({"do":"events"})")["events"], Json::array());
}

TEST_F(ScriptTest, PluginsAnswerAndReportOnlyWhatTheyAreTold) {
  Plugin& ads = *engine().plugins.find("ads");
  std::vector<Json> reports;
  stage().listen<PluginEvent>([&](const PluginEvent& event) { reports.push_back(event.fields); });
  EXPECT_EQ(ads.call("is_loaded"), false);
  EXPECT_EQ(ads.call("show"), nullptr);
  EXPECT_THAT(ads.call("get_random_UUID").get<std::string>(),
              MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_NE(ads.call("get_random_UUID"), ads.call("get_random_UUID"));

  send(R"({"do":"plugin_answer","plugin":"ads","call":"is_loaded","value":true})");
  send(R"({"do":"plugin_event","event":{"name":"AdEvent","status":"loaded"}})");
  // The answer holds from now on for this call of this plugin; the other plugin keeps the default
  // of false.
  EXPECT_EQ(ads.call("is_loaded"), true);
  EXPECT_EQ(engine().plugins.find("other")->call("is_loaded"), false);
  // A plugin's event waits until time runs, unlike the answer, which counts at once.
  EXPECT_TRUE(reports.empty());
  advance(100ms);
  EXPECT_EQ(Json(reports), Json::parse(R"([{"name":"AdEvent","status":"loaded"}])"));

  plugins().remove_call("ads", "show");
  plugins().remove("other");
  EXPECT_FALSE(ads.offers("show"));
  EXPECT_EQ(engine().plugins.find("other"), nullptr);
  // A bare device, with neither driver nor game, has no such plugin.
  EXPECT_EQ(TestDevice().engine().plugins.find("ads"), nullptr);
}

TEST_F(ScriptTest, WritesAScreenshotOfTheScreensSize) {
  const TemporaryDirectory pictures;
  send(Json{{"do", "screenshot"}, {"file", pictures.path() / "a.png"}}.dump());
  EXPECT_EQ(measure_image(pictures.read("a.png")), Size(720, 1408));
}

}  // namespace
}  // namespace quillbee::tests
