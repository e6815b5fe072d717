/*
 * Checks which reminders the device holds after launches, suspensions and changes of language. The
 * tests read the log of plugin calls, and pending() replays it into the present state, since a new
 * registration first cancels the old one. A registration orders ten notifications; what varies is
 * when it happens, in which language, and through which plugin.
 */
#include "services/reminders.h"

#include "support/core_test.h"
#include "support/game_test.h"

namespace quillbee::services {
namespace {

using simulator::PluginCalled;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// In seconds, the unit of the plugin's delays.
constexpr int day = 86400;

// What the device holds after all calls so far.
struct Pending {
  // Counts the cancel_all calls, as each registration begins with one.
  int registrations = 0;
  std::vector<std::string> texts;
  std::vector<int> delays;
};

Pending pending(tests::TestDevice& device) {
  Pending state;
  for (const PluginCalled& made : device.events().all<PluginCalled>()) {
    if (made.plugin != "plugin.tivoro.notifications_v2") continue;
    // Empties the texts and delays but carries the count on, so the lists describe the latest
    // registration alone.
    if (made.call == "cancel_all") state = {.registrations = state.registrations + 1};
    if (made.call != "schedule_notification") continue;
    state.texts.push_back(made.args.at(0).at("text"));
    state.delays.push_back(made.args.at(0).at("delay"));
  }
  return state;
}

using RemindersTest = tests::GameTest;

TEST_F(RemindersTest, TheShippedEditionSchedulesTenInTheDevicesLanguageAndStaysOffline) {
  auto& game = launch({.target = "sorvanti", .platform = Platform::android, .locale = "de_DE"});
  game.advance(10s);

  const auto calls = game.events().all<PluginCalled>();
  // Two mode calls, one cancel_all and ten notifications.
  ASSERT_EQ(calls.size(), 13);
  EXPECT_EQ(calls[0].call, "SetDebugMode");
  EXPECT_EQ(calls[1].call, "SetExactMode");
  EXPECT_THAT(pending(game).delays,
              ElementsAre(day, 2 * day, 3 * day, 7 * day, 14 * day, 21 * day, 28 * day, 35 * day, 42 * day, 49 * day));
  // Compared without regard to order, because the texts are shuffled between registrations.
  EXPECT_THAT(pending(game).texts, UnorderedElementsAreArray(core::language_ger.notifications));
  EXPECT_THAT(game.events().all<simulator::HttpRequested>(), IsEmpty());
}

TEST_F(RemindersTest, AResumeRegistersAfterHalfAnHourAwayButAtMostOnceAnHour) {
  auto& game = launch({.target = "sorvanti", .platform = Platform::android});
  const auto first_order = pending(game).texts;
  // Two conditions must both hold: more than 1800 seconds away and an hour since the last
  // registration. This resume meets the first but comes 1801 seconds after the launch.
  game.suspend(1801s);
  EXPECT_EQ(pending(game).registrations, 1) << "within the hour";
  // Now 3601 seconds have passed since the launch, but 1800 away is not more than half an hour.
  game.suspend(1800s);
  EXPECT_EQ(pending(game).registrations, 1) << "not away for long enough";
  // Both conditions hold, and the texts come in a new order.
  game.suspend(1801s);
  EXPECT_EQ(pending(game).registrations, 2);
  EXPECT_NE(pending(game).texts, first_order);
}

TEST_F(RemindersTest, ChoosingALanguageReplacesThemAtOnce) {
  auto& game = launch({.target = "sorvanti", .platform = Platform::android});
  // Registers again although no time has passed, so the hourly limit does not apply here.
  game.core().utils.set_language(3);
  EXPECT_EQ(pending(game).registrations, 2);
  EXPECT_THAT(pending(game).texts, UnorderedElementsAreArray(core::language_fre.notifications));
}

TEST_F(RemindersTest, ADebugBuildStepsInTwentySeconds) {
  auto& game = launch({.target = "sorvanti", .debug = true, .platform = Platform::android});
  EXPECT_THAT(pending(game).delays, ElementsAre(20, 40, 60, 80, 100, 120, 140, 160, 180, 200));
  // A minute away is enough in a debug build, where a release build wants half an hour.
  game.suspend(61s);
  EXPECT_EQ(pending(game).registrations, 2);
}

TEST_F(RemindersTest, OnlyEditionsWithThePluginUseIt) {
  const auto scheduled = [this](simulator::Options options) {
    return pending(launch(std::move(options))).texts.size();
  };
  EXPECT_EQ(scheduled({.target = "huawei", .platform = Platform::android}), 10);
  EXPECT_EQ(scheduled({.target = "play", .overrides = {{"nativeEnterprise", false}}, .platform = Platform::android}),
            0);
  EXPECT_EQ(scheduled({.target = "windows", .platform = Platform::windows}), 0);
  // The same target as in the tests above, but without the Android platform.
  EXPECT_EQ(scheduled({.target = "sorvanti"}), 0);
}

TEST_F(RemindersTest, OnItunesThePlatformGetsWholeRecordsAndTheBadgeIsCleared) {
  auto& game = launch({.target = "itunes", .platform = Platform::ios});
  // Too short an absence to register again, but the resume still clears the badge: that is the
  // last of the 13 calls.
  game.suspend(5s);

  auto calls = game.events().all<PluginCalled>();
  std::erase_if(calls, [](const PluginCalled& made) { return made.plugin != "plugin.local_notifications"; });
  ASSERT_EQ(calls.size(), 13);
  EXPECT_EQ(calls.front().call, "set_badge_number");
  EXPECT_EQ(calls.back().call, "set_badge_number");
  // Here the delay is an argument of its own and the record follows as the second one.
  EXPECT_EQ(calls[2].args.at(0), day);
  EXPECT_EQ(calls[2].args.at(1).at("badge"), 1);
  EXPECT_EQ(calls[2].args.at(1).at("custom").at("msg"), "bar");
}

TEST(Reminders, WaitForTheSessionsSwitchAndStartThemselvesWhenForced) {
  tests::CoreDevice device({.target = "sorvanti", .platform = Platform::android});
  Reminders reminders(device.context);
  device.context.session.notifications = false;
  reminders.init();
  // Forcing does not get past the session's switch, and the services stay uninitialized.
  EXPECT_FALSE(reminders.register_notifications(true));
  EXPECT_FALSE(reminders.initialized());
  EXPECT_EQ(pending(device).registrations, 0);

  device.context.session.notifications = true;
  EXPECT_TRUE(reminders.register_notifications(true));
  EXPECT_TRUE(reminders.initialized());
  // Starting registers once and the forced call once more. The second cancels the first, so ten
  // texts remain and not twenty.
  EXPECT_EQ(pending(device).registrations, 2);
  EXPECT_EQ(pending(device).texts.size(), 10);
}

}  // namespace
}  // namespace quillbee::services
