/*
 * Runs the game services against a simulated plugin and compares the events they send. A request
 * goes out as a plugin call with a request id, the test answers the latest one through result() or
 * fail(), and the listener turns the resulting event into a line of text in heard_. Most tests
 * first call start() or sign_in(), since requests made while signed out are refused without
 * reaching the plugin.
 */
#include "services/game_services.h"

#include "core/json_values.h"
#include "support/core_test.h"

namespace quillbee::services {
namespace {

using simulator::PluginCalled;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* plugin = "plugin.game_services";

class GameServicesTest : public tests::CoreTest {
 protected:
  GameServicesTest() : CoreTest({.target = "play", .platform = Platform::android}) {
    stage().listen<GameServicesEvent>([this](const GameServicesEvent& event) {
      // Each line reads action, status, real_name, value, with "-" for a field that is not set.
      heard_.push_back(fmt::format("{} {} {} {}", event.action, event.status, event.real_name.value_or("-"),
                                   event.value.value_or("-")));
    });
  }

  // Needs at least one call to have been made, as back() on an empty list is undefined.
  PluginCalled last_call() { return events().all<PluginCalled>().back(); }
  // Answers the latest call.
  void result(Json fields = Json::object()) {
    fields["name"] = "GameServicesResult";
    // The id is copied from the latest call. Calling result() twice without a new request in
    // between therefore repeats an answer that has already been used.
    fields["request"] = last_call().args.at(0).at("request");
    plugins().report(fields);
    advance();
  }
  void fail() { result({{"is_error", true}}); }
  void start() {
    // Gives the services time to start themselves; the result() that follows answers that start-up
    // call.
    advance(100ms);
    result();
  }
  void sign_in() {
    start();
    plugins().answer(plugin, "is_connected", true);
  }

  // A save holds nothing but its level, and the device is at level 5.
  GameServices services_{context, {.of_save = core::parse_number, .on_device = [] { return 5.0; }}};
  std::vector<std::string> heard_;
};

TEST_F(GameServicesTest, StartsItselfAndMayTryAgainAfterAFailure) {
  advance(100ms);
  EXPECT_TRUE(services_.initializing());
  EXPECT_FALSE(services_.init());
  fail();
  EXPECT_FALSE(services_.initialized());
  EXPECT_TRUE(services_.init());
  result();
  EXPECT_TRUE(services_.initialized());

  context.tivoro_settings.targetPlatform = core::Target::amazon;
  // On the amazon target init() refuses at once.
  EXPECT_FALSE(GameServices(context).init());
}

TEST_F(GameServicesTest, TellsHowASignInEnded) {
  start();
  for (const char* phase : {"canceled", "signed_out", "signed_in"}) {
    // The argument true puts "user_" before the action. A "signed_out" phase is told as a
    // successful user_logout, not as a failed sign-in.
    services_.login(true);
    result({{"phase", phase}});
  }
  services_.login();
  fail();
  plugins().answer(plugin, "is_connected", true);
  services_.is_connected(true);
  // Needs no result(): the signout event comes without an answer from the plugin.
  services_.logout();
  EXPECT_THAT(heard_,
              ElementsAre("user_signin false user_canceled_signin -", "user_logout true - -", "user_signin true - -",
                          "signin false - -", "check_signin true - -", "signout true - -"));
}

TEST_F(GameServicesTest, RefusesEverythingWhileSignedOut) {
  services_.show_leaderboard();
  services_.submit_leaderboard_score("board", 12, "best");
  services_.increment_achievement("cure", 2);
  services_.unlock_achievement("cure", "first");
  services_.load_achievements();
  services_.submit_event("visit");
  services_.save_snapshot("save", "5", "");
  services_.save_snapshot("save", "5", "", /*silent=*/true);
  services_.open_snapshot("save", /*check=*/true);
  services_.delete_snapshot("save");
  // Ten requests give eight events: show_leaderboard() and the silent save are refused without a
  // word. With check set, open_snapshot() answers as check_load_game instead of load_game.
  EXPECT_THAT(heard_,
              ElementsAre("set_high_score false best 12", "increment_achievement false - 2",
                          "unlock_achievement false first -", "get_achievements false - -", "submit_event false - 1",
                          "save_game false - -", "check_load_game false - -", "delete_game false - -"));
  EXPECT_THAT(events().all<PluginCalled>(), IsEmpty());
}

TEST_F(GameServicesTest, ARequestWithoutAnIdIsNeitherMadeNorAnswered) {
  sign_in();
  services_.submit_leaderboard_score("", 12, "best");
  services_.increment_achievement("", 2);
  services_.unlock_achievement("", "first");
  services_.submit_event("");
  services_.save_snapshot("", "5", "");
  services_.open_snapshot("");
  services_.delete_snapshot("");
  // The plugin was asked nothing beyond whether it is connected.
  EXPECT_EQ(last_call().call, "is_connected");
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(GameServicesTest, ReportsEachResultOnceAndIgnoresOthers) {
  sign_in();
  services_.submit_leaderboard_score("board", 12, "best");
  // An unknown request id must not be matched to the score that is still waiting.
  plugins().report({{"name", "GameServicesResult"}, {"request", "nonsense"}});
  result();
  // Repeats the id of the finished request and must not produce a second event.
  result();
  services_.increment_achievement("cure", 3);
  fail();
  services_.unlock_achievement("cure");
  // Leaves no line in heard_, unlike the failed increment before it.
  fail();
  services_.load_achievements();
  // The 7 is not an achievement record and is skipped, which leaves {"cure":3}. A reply without
  // any list, as in the next request, counts as a failure.
  result({{"achievements", {{{"id", "cure"}, {"current_steps", 3}}, 7}}});
  services_.load_achievements();
  result();
  EXPECT_THAT(heard_, ElementsAre("set_high_score true best 12", "increment_achievement false - 3",
                                  R"(get_achievements true {"cure":3} -)", "get_achievements false - -"));
}

TEST_F(GameServicesTest, SavesLoadsAndDeletesThroughAnOpenedSave) {
  sign_in();
  const Json opened{{"snapshot", {{"contents", "9"}, {"description", "Level 9"}}}};
  services_.save_snapshot("save", "5", "Level 5");
  // Answers the opening of the save. After that the contents are written by a second call, which
  // needs its own result().
  result(opened);
  EXPECT_EQ(last_call().args.at(0).at("contents"), "5");
  result();
  services_.open_snapshot("save");
  result(opened);
  services_.delete_snapshot("save");
  result(opened);
  result();
  services_.delete_snapshot("save");
  // The reply holds no snapshot, so there is nothing to delete and the request fails without a
  // second call.
  result();
  EXPECT_THAT(heard_, ElementsAre("save_game true - -", "load_game true 9 Level 9", "delete_game true - -",
                                  "delete_game false - -"));
}

TEST_F(GameServicesTest, ASilentSaveSparesACloudSaveThatHasGotFurther) {
  sign_in();
  // The device is at level 5. A cloud save at 9 is ahead, so the opening remains the last call; 5
  // is no further, and empty or unreadable contents do not count as progress, so those three are
  // overwritten.
  for (const std::string in_cloud : {"9", "5", "", "unreadable"}) {
    services_.save_snapshot("save", "5", "", /*silent=*/true);
    result({{"snapshot", {{"contents", in_cloud}}}});
    EXPECT_EQ(last_call().call, in_cloud == "9" ? "open_snapshot" : "save_snapshot") << in_cloud;
    result();
  }
  EXPECT_THAT(heard_, IsEmpty());
}

}  // namespace
}  // namespace quillbee::services
