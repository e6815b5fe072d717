/*
 * Checks how the server's switches reach the settings: the request at start-up, the replies that
 * count, and the address used by the test panel. A successful reply changes the settings and then
 * sends an event; a refused one does neither. Two of the tests run on a bare device without the
 * game, so that they can call the service or its panel directly.
 */
#include "services/remote_config.h"

#include "support/core_test.h"
#include "support/online_test.h"

namespace quillbee::services {
namespace {

using RemoteConfigTest = tests::OnlineTest;

TEST_F(RemoteConfigTest, TheStartUpAsksOnce) {
  serve(config_path, {{"success", true}, {"rd", "1"}});
  auto& game = launch_online();
  EXPECT_TRUE(game.core().tivoro_settings.rateDialog);
  EXPECT_THAT(asked(config_path), testing::ElementsAre("/c/tivoro_rc.php?a=quillbee4&s=play&v=1.22&vs=1.22&b=" +
                                                       game.system().info().build + "&as=0"));
}

TEST_F(RemoteConfigTest, OnlyASuccessfulReplyChangesTheSwitchesItNames) {
  struct Case {
    tests::LoopbackServer::Reply reply;
    // One digit per switch for each event, so an empty string means that no event was sent.
    std::string heard;  // rateDialog and more_tivoro_games, which start as 0 and 1
  };
  // The number 1 and the string "1" switch on, while a JSON true reads as off. An array, null or
  // an absent key leaves the switch as it was. Status 500, a cut-off body or a reply without
  // success true changes nothing, whatever else it holds.
  const std::vector<Case> cases{
      {{R"({"success":true,"rd":1,"mg":"0"})"}, "10"},
      {{R"({"success":true})"}, "01"},
      {{R"({"success":true,"rd":true,"mg":true})"}, "00"},
      {{R"({"success":true,"rd":[1],"mg":null})"}, "01"},
      {{R"({"success":false,"rd":"1"})"}, ""},
      {{R"({"rd":"1"})"}, ""},
      {{R"({"success":true,"rd":"1"})", 500}, ""},
      {{.body = R"({"success":true,"rd":"1"})", .cut_off = true}, ""},
      {{"<html>"}, ""},
  };
  tests::CoreDevice device({.target = "play", .services = server.url()});
  core::Settings& settings = device.context.tivoro_settings;
  RemoteConfig config(device.context);
  std::string heard;
  device.stage().listen<RemoteConfigEvent>([&heard](const RemoteConfigEvent& event) {
    heard += fmt::format("{:d}{:d}", event.rateDialog, event.more_tivoro_games);
  });

  for (const Case& one : cases) {
    SCOPED_TRACE(one.reply.body);
    heard.clear();
    // Back to "01" before every case, so that a value left by the previous one cannot pass for a
    // result.
    settings.rateDialog = false;
    settings.more_tivoro_games = true;
    server.serve(config_path, one.reply);
    config.get_config();
    config.get_config();  // replaces the first
    device.advance(100ms);
    // A single event despite two calls: the first case must give "10", not "1010".
    EXPECT_EQ(heard, one.heard);
    EXPECT_EQ(fmt::format("{:d}{:d}", settings.rateDialog, settings.more_tivoro_games), heard.empty() ? "01" : heard);
  }
}

TEST_F(RemoteConfigTest, ThePanelReachesTheDevelopmentServerOnlyInADebugBuild) {
  for (const bool debug : {false, true}) {
    tests::CoreDevice device({.target = "play", .debug = debug});
    device.stage().add<RemoteConfigTestPanel>(device.context, Screen::centre);
    // In a release build this tap has no effect: the mode stays remote and the request goes to the
    // public address.
    device.tap(device.texts("Mode: remote").at(0).position);
    device.tap(device.texts("Get config").at(0).position);
    EXPECT_EQ(device.texts("Mode: local").size(), debug ? 1 : 0);
    EXPECT_THAT(device.events().all<simulator::HttpRequested>().at(0).url,
                testing::StartsWith(debug ? "http://dev." : "https://config."));
  }
}

}  // namespace
}  // namespace quillbee::services
