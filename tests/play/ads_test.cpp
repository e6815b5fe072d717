// The mediation engine in the whole game, with the real adapters.
#include "lib_ads/lib_ads_v2.h"
#include "lib_ads/mediator.h"
#include "play/hub_bot.h"
#include "support/ad_records.h"
#include "support/loopback_server.h"

namespace quillbee::tests {
namespace {

using lib_ads::LibAdsEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* admob_plugin = "plugin.tivoro.lib_ads.admob";

// AdMob does not start without an app id.
Json admob_hook(std::string_view unit_id, Json more = Json::object()) {
  // Replaces any `sid` that the caller put in `more`.
  more["sid"] = "app";
  return hook("admob", unit_id, "interstitial", more);
}

// Launches games that share one documents directory and one server, so that a later game finds
// what an earlier one saved. The helpers that use the player need a launch first.
class Ads : public testing::Test {
 protected:
  // Kills the game that runs, if one does; the documents stay.
  Player& launch(simulator::Options options) {
    player_.reset();
    // These two are set for each launch, whatever the test put in its options.
    options.documents = documents_.path();
    options.services = server_.url();
    return player_.emplace(std::move(options));
  }
  Player& launch_on_android(Display display = {}) {
    Player& player = launch({.target = "play", .platform = Platform::android, .display = display});
    // The answer belongs to this player, so each launch has to give it again. Without it an ad
    // reported as loaded would not be shown.
    player.plugins().answer(admob_plugin, "is_interstitial_loaded", true);
    return player;
  }
  void serve(const Json& settings) { server_.serve(ad_settings_path, {settings.dump()}); }

  // The reference holds until the next launch, which destroys the game behind it.
  lib_ads::LibAds& ads() { return *player_->game().hub().lib_ads; }
  void await_ad() {
    player_->wait_until("an ad to load", [this] { return ads().is_interstitial_available(); });
  }
  // The plug-in calls of that name, in order.
  std::vector<simulator::PluginCalled> calls(std::string_view name) {
    // Filters by the name of the call alone, so calls of different plug-ins can stand side by
    // side.
    auto found = player_->events().all<simulator::PluginCalled>();
    std::erase_if(found, [name](const simulator::PluginCalled& called) { return called.call != name; });
    return found;
  }
  simulator::PluginCalled await_load() {
    // Forgets earlier loads, so that the one returned is new. A load that was asked before this
    // call is not seen, and counts taken afterwards start from here.
    player_->events().clear();
    player_->wait_until("a load", [this] { return !calls("load_interstitial").empty(); });
    return calls("load_interstitial").front();
  }
  void admob_reports(std::string_view status) {
    player_->plugins().report(
        {{"name", "AdmobEvent"}, {"provider", "admob"}, {"type", "interstitial"}, {"status", status}});
    player_->advance();
  }
  // From a department or its locked door.
  void return_to_reception() {
    player_->press_back();
    ride_down(*player_);
  }

  TemporaryDirectory documents_;
  LoopbackServer server_;
  // Declared last and so destroyed first, while the directory and the server that the game uses
  // still exist.
  std::optional<Player> player_;
};

TEST_F(Ads, TheShippedEditionSaysThatItHasNoneAndLeavesNoTraceOfThem) {
  Player& player = launch({.target = "sorvanti", .platform = Platform::android});
  std::vector<LibAdsEvent> announcements;
  // Listens only after the launch, so the announcement has to come later than that.
  Owner observer(player.engine());
  observer.listen<LibAdsEvent>([&](const LibAdsEvent& event) { announcements.push_back(event); });

  press_start(player);
  player.advance(15s);
  player.suspend(2h);
  ride_up(player);
  return_to_reception();

  // One announcement in the whole session, although the game is started, suspended for two hours
  // and ridden through.
  EXPECT_THAT(announcements, ElementsAre(LibAdsEvent{"init", "ads_disabled", "ads_disabled"}));
  EXPECT_THAT(player.events().all<simulator::HttpRequested>(), IsEmpty());
  for (const auto& called : player.events().all<simulator::PluginCalled>()) {
    EXPECT_EQ(called.plugin, "plugin.tivoro.notifications_v2") << called.call;
  }
  // A subset, because not each of these files has to be written; what matters is that no other is,
  // such as the `lib_ads_` files.
  EXPECT_THAT(player.saved_files(), testing::IsSubsetOf({"session.dat", "options.data", "coins.dat", "lrooms.dat"}));
}

TEST_F(Ads, ServedSettingsBringANetworksAdToTheLiftAndServeTheNextRunFromTheCache) {
  serve(settings_with({admob_hook("served", {{"s", 1}})}));
  for (int run = 0; run < 2; ++run) {
    Player& player = launch_on_android();
    EXPECT_THAT(await_load().args, ElementsAre("served"));
    admob_reports("loaded");
    press_start(player);
    // The loaded ad must wait for the ride and not appear at the start button.
    EXPECT_THAT(calls("show_interstitial"), IsEmpty());
    ride_up(player);
    EXPECT_EQ(calls("show_interstitial").size(), 1U);

    admob_reports("opened");
    admob_reports("closed");
    // Once the ad is closed, the same hook is loaded again for the next show.
    EXPECT_THAT(await_load().args, ElementsAre("served"));
  }
  // Two runs make one request, so the second took its settings from the documents that the first
  // left.
  EXPECT_EQ(server_.requests(ad_settings_path).size(), 1U);
}

TEST_F(Ads, AfterABadReplyTheBuiltInSettingsServe) {
  const std::string good = settings_with({admob_hook("served")}).dump();
  // In order: an empty body, an error status with a page that is not JSON, settings for another
  // `a`, an `s` without a usable list of hooks, a priority that is a word, and good settings cut
  // off on the way.
  for (const LoopbackServer::Reply& reply :
       std::vector<LoopbackServer::Reply>{{""},
                                          {"<html>", 500},
                                          {settings_with({admob_hook("served")}, {{"a", "other"}}).dump()},
                                          {settings_with({admob_hook("served")}, {{"s", {{"amazon", 1}}}}).dump()},
                                          {settings_with({admob_hook("served", {{"pr", "top"}})}).dump()},
                                          {.body = good, .cut_off = true}}) {
    SCOPED_TRACE(reply.body);
    // The documents outlast a launch, so what the last round noted is removed and each round
    // begins anew.
    std::filesystem::remove(documents_.path() / "lib_ads_data.json");
    server_.serve(ad_settings_path, reply);
    Player& player = launch_on_android();
    player.wait_until("the first network", [this] {
      // None of the replies has a hook for AdColony, so its start proves that the built-in
      // settings are in use.
      return std::ranges::count(calls("init"), "plugin.tivoro.lib_ads.adcolony", &simulator::PluginCalled::plugin) > 0;
    });
    // A bad reply must not be saved, or the next run would start from it.
    EXPECT_FALSE(documents_.has("lib_ads_settings.json"));
  }
  EXPECT_EQ(server_.requests(ad_settings_path).size(), 6U);
}

TEST_F(Ads, NoOrderOfANetworksReportsBreaksTheCapsOrStopsTheGame) {
  serve(settings_with({admob_hook("A", {{"cap", 2}}), hook("chartboost", "", "interstitial", {{"tid", "12"}}),
                       admob_hook("B", {{"fpe", 1}})}));
  Player& player = launch_on_android();
  await_load();
  press_start(player);

  // "loaded" stands twice to be picked twice as often, in two of five cases on average. The rest
  // can come at any moment, such as "closed" before "opened".
  constexpr std::array statuses{"loaded", "loaded", "noads", "opened", "closed"};
  Random random;
  // A fixed seed repeats the same sequence in each run, so the step named in a failure can be
  // reached again.
  random.seed(1);
  for (int step = 0; step < 300; ++step) {
    admob_reports(random.pick(statuses));
    if (random.between(0, 1) == 0) ads().show_interstitial("change_scene", {.force = true});
    // Being suspended for over a minute now and then mixes jumps in time into the reports.
    if (random.between(0, 9) == 0) player.suspend(61s);
    for (const lib_ads::Hook& each : ads().mediator().interstitials.road_map().hooks) {
      // Checked after each step for each hook, and the test stops at the first breach, so the step
      // printed is the one that caused it.
      ASSERT_LE(each.displayed, each.cap) << step;
    }
  }
  // Proves that ads were really shown, since the caps would hold trivially if nothing ever was.
  EXPECT_GT(calls("show_interstitial").size(), 10U);
  ride_up(player);
}

TEST_F(Ads, ADebugRunOnTheDesktopShowsASimulatedAdFromTheSecondRideUp) {
  Player& player = launch({.target = "play", .debug = true});
  const auto ad_is_up = [&] { return !player.texts("<= adcolony =>").empty(); };
  await_ad();
  // An ad is loaded and 45 seconds have passed, and still the first ride shows none.
  player.suspend(45s);
  press_start(player);
  ride_up(player);
  EXPECT_FALSE(ad_is_up());

  return_to_reception();
  ride_up(player);
  ASSERT_TRUE(ad_is_up());
  // Remembers the scene under the ad, which neither the key nor the button may leave while the ad
  // is up.
  const std::string beneath = player.scene();
  player.key("q");
  player.press("button_back_11");
  player.advance(1s);
  EXPECT_EQ(player.scene(), beneath);

  // The finger goes down on the X and lifts over the back button. The ad must close without the
  // button beneath taking the end of that touch.
  player.drag(player.texts("X").back().bounds.centre(), player.wait_for("button_back_11").bounds.centre());
  player.advance(1s);
  EXPECT_FALSE(ad_is_up());
  EXPECT_EQ(player.scene(), beneath);
  // With the ad gone, the same key leads back to the lift.
  player.key("q");
  player.wait_for_scene("scene_lift");
}

TEST_F(Ads, OnANotchedScreenTheCoverOutlivesTheLiftAndItsClosingTouchPressesNothing) {
  serve(settings_with({admob_hook("A", {{"s", 1}})}));
  Player& player = launch_on_android({.unsafe_top = 80});
  // The cover is the last node and has the bounds of the whole screen, including the 80 units at
  // the top that the notch makes unsafe.
  const auto covered = [&] { return player.nodes().back().bounds == player.engine().screen.whole; };
  await_load();
  admob_reports("loaded");
  press_start(player);
  ride_up(player);
  player.advance(500ms);
  // The plug-in has reported neither "opened" nor "closed", so nothing but the touch below is
  // there to remove the cover.
  ASSERT_TRUE(covered());

  const std::string beneath = player.scene();
  // Aims at the back button, but the cover is above it. The touch takes the cover away, and a
  // second later the scene is still the same.
  player.press("button_back_11");
  EXPECT_FALSE(covered());
  player.advance(1s);
  EXPECT_EQ(player.scene(), beneath);
}

TEST_F(Ads, ThePanelBelongsToTheReceptionButNotRightBehindTheMenusAd) {
  // With this `h` the ad comes at the play button and not at the lift, so it is shown just before
  // the reception appears.
  serve(settings_with({admob_hook("A", {{"s", 1}}), hook("admob", "P", "panel")}, {{"h", "play_button"}}));
  Player& player = launch_on_android();
  await_load();
  admob_reports("loaded");

  // No real network offers panels.
  bool panel_is_up = false;
  lib_ads::AdAdapter& admob = *ads().load_adapter("admob");
  admob.show_panel = [&](const lib_ads::Hook&) { panel_is_up = true; };
  admob.hide_panel = [&](const lib_ads::Hook&) { panel_is_up = false; };
  // Tells the engine that a panel has loaded. The menu does not show it.
  dispatch_answer(player.engine(), lib_ads::Unit::panel, {.success = true});
  EXPECT_FALSE(panel_is_up);

  press_start(player);
  EXPECT_EQ(calls("show_interstitial").size(), 1U);
  // The reception would show the panel, but the ad was shown a moment ago, so this request is
  // passed over.
  EXPECT_FALSE(panel_is_up);
  send_patient_home(player);
  // The next occasion in the reception shows it, and riding away hides it again.
  EXPECT_TRUE(panel_is_up);
  ride_up(player);
  EXPECT_FALSE(panel_is_up);
}

}  // namespace
}  // namespace quillbee::tests
