/*
 * Covers the way from launch to the first load: whether ads may run at all, where the settings
 * come from, when the networks are started and what is kept on disk. AdStartUp holds one documents
 * directory and one local server, so runs that a test makes one after the other behave as launches
 * of the same installation, each finding what the last one stored.
 */
#include "lib_ads/mediation_run.h"
#include "support/loopback_server.h"

namespace quillbee::lib_ads {
namespace {

using tests::ad_settings_path;

const LibAdsEvent initialized{"init", "initialized"};

// Runs of one installation, with the ad-settings service on this machine.
class AdStartUp : public testing::Test {
 protected:
  simulator::Options options(Seconds later = {}) const {
    simulator::Options result = MediationRun::android();
    result.documents = documents_.path();
    result.services = server_.url();
    result.clock = tests::test_clock + later;
    return result;
  }

  // The provider of the first interstitial hook in force once the run has started.
  static std::string first_provider(MediationRun& run) {
    run.advance(1200ms);
    const Hook* first = run.road_map(Unit::interstitial).at(1);
    return first ? first->p : "none";
  }

  tests::TemporaryDirectory documents_;
  tests::LoopbackServer server_;
};

TEST(AdsDisabled, AnEditionThatCannotServeSaysWhyAndDoesNothingElse) {
  simulator::Options no_mode = MediationRun::android();
  no_mode.overrides = {{"ads_provider_mode", nullptr}};
  // Three ways to be without ads: another edition, no platform named, and a provider mode
  // overridden with null.
  for (const auto& [options, why] : {std::pair{MediationRun::android("sorvanti"), "ads_disabled"},
                                     {{.target = "play"}, "is_simulator"},
                                     {no_mode, "no_provider_mode"}}) {
    MediationRun run(options);
    run.events().clear();
    run.advance(30s);
    EXPECT_FALSE(run.ads.show_interstitial("change_scene", {.force = true}));
    run.ads.show_banner();
    run.ads.show_panel();
    run.ads.show_video("shop");

    EXPECT_THAT(run.announcements, ElementsAre(LibAdsEvent{"init", "ads_disabled", why}));
    EXPECT_THAT(run.events().take(), IsEmpty()) << why;
    EXPECT_THAT(run.calls, IsEmpty());
    EXPECT_EQ(run.figures(), 0U);
    EXPECT_THAT(run.saved_files(), ElementsAre("session.dat"));
  }
}

TEST_F(AdStartUp, ServedSettingsAreAppliedCachedAndFetchedAgainWhenStale) {
  server_.serve(
      ad_settings_path,
      {settings_with({hook("vungle", "V", "interstitial", {{"pr", "3"}, {"v", "9"}})}, {{"eu", "1"}}).dump()});
  {
    MediationRun run(options());
    EXPECT_EQ(first_provider(run), "vungle");
    EXPECT_THAT(run.announcements, ElementsAre(LibAdsEvent{"pre_init"}, initialized));
    EXPECT_TRUE(run.ads.mediator().lib_ads_utils.gdpr_request);
    EXPECT_EQ(run.file("lib_ads_settings.json")["s"]["play"][0]["pr"], 3);
    const SystemInfo& device = run.system().info();
    EXPECT_THAT(
        server_.requests().at(0).target,
        fmt::format("{}?app=quillbee4&store=play&version=4&app_version=1.22&app_version_string={}&build={}&api=33&as=0",
                    ad_settings_path, device.app_version, device.build));
  }
  server_.serve(ad_settings_path, {"nothing newer"});
  // Requests are counted over the whole test: the first run made one, at 12 hours less a second
  // the cache is still fresh, and at 12 hours it is stale. The last launch is at 0 hours, earlier
  // than the time noted at the second fetch, and a clock that went back counts as stale too.
  for (const auto& [later, requests] : {std::pair<Seconds, size_t>{12h - 1s, 1}, {12h, 2}, {0h, 3}}) {
    MediationRun run(options(later));
    EXPECT_EQ(first_provider(run), "vungle");
    EXPECT_EQ(server_.requests().size(), requests) << later.count();
  }
  // The `v` of the cached settings goes out as `version`; the first request still had 4.
  EXPECT_EQ(server_.requests().back().query.at("version"), "9");
}

TEST_F(AdStartUp, ABadReplyLeavesTheLastGoodSettingsInForce) {
  const Json good = settings_with({hook("vungle", "V")});
  // In order: empty, an error page, not an object, nested 100,000 deep, with another `a`, with a
  // `pr` that is no number, and sound but cut off.
  const std::vector<tests::LoopbackServer::Reply> replies{
      {""},
      {"<html>", 500},
      {"[1]"},
      {std::string(100'000, '[')},
      {settings_with({hook("kidoz", "K")}, {{"a", "other"}}).dump()},
      {settings_with({hook("kidoz", "K", "interstitial", {{"pr", "top"}})}).dump()},
      {.body = settings_with({hook("kidoz", "K")}).dump(), .cut_off = true}};
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body.substr(0, 80));
    server_.serve(ad_settings_path, reply);
    // With a sound cache its hook stays in force; with a damaged one the run falls back to
    // settings that begin with adcolony. The cache file must keep its exact text in both cases.
    for (const auto& [cached, expected] : {std::pair{good.dump(), "vungle"}, {"{damaged", "adcolony"}}) {
      documents_.write("lib_ads_settings.json", cached);
      documents_.write("lib_ads_data.json", "\"damaged\"");
      MediationRun run(options());
      EXPECT_EQ(first_provider(run), expected);
      EXPECT_EQ(documents_.read("lib_ads_settings.json"), cached);
      // A complete reply, however bad, notes the time of the update; a broken connection does not.
      EXPECT_EQ(run.file("lib_ads_data.json").contains("last_update"), !reply.cut_off);
    }
  }
}

TEST_F(AdStartUp, NetworksStartASecondApartAndALongSuspendStartsAllAnew) {
  MediationRun run(options());
  // Looks at the latest call alone and counts from the previous check, so the figures below add
  // up: 1 + 1 + 1 + 7 puts the first load at 10 seconds.
  const auto seconds_until = [&run](const std::string& call) {
    const Millis from = run.now();
    EXPECT_TRUE(run.advance_until([&] { return !run.calls.empty() && run.calls.back().starts_with(call); })) << call;
    return std::chrono::round<Seconds>(run.now() - from).count();
  };
  EXPECT_EQ(seconds_until("init adcolony"), 1);
  EXPECT_EQ(seconds_until("init admob"), 1);
  EXPECT_EQ(seconds_until("init ironsource"), 1);
  EXPECT_EQ(seconds_until("load"), 7);

  run.announcements.clear();
  // A suspension of 3600 seconds is still within the limit; one of 3601 is beyond it and starts
  // the mediation again.
  run.suspend(3600s);
  EXPECT_THAT(run.announcements, IsEmpty());
  run.suspend(3601s);
  run.calls.clear();
  EXPECT_THAT(run.announcements, ElementsAre(LibAdsEvent{"pre_init"}, initialized));
  EXPECT_FALSE(run.ads.show_interstitial("change_scene"));
  EXPECT_EQ(seconds_until("load"), 11);
  EXPECT_EQ(run.calls.size(), 4U);
}

TEST_F(AdStartUp, AStoredAdvertisingIdIsReplacedOnceAndThenKept) {
  documents_.write("adid.json", R"({"adid": "the device's own"})");
  // The stored id has no `uuid` mark and is replaced by the drawn one; the mark written with it
  // makes the second launch keep "first" although "second" is offered.
  for (const char* drawn : {"first", "second"}) {
    MediationRun run(options());
    run.plugins().answer("plugin.tivoro.nativeutils", "get_random_UUID", drawn);
    run.advance(1200ms);
    EXPECT_EQ(run.ads.mediator().lib_ads_utils.ADID, "first");
    EXPECT_EQ(run.file("adid.json"), (Json{{"adid", "first"}, {"uuid", true}}));
  }
}

TEST_F(AdStartUp, TheStartWaitsForTheAdQualityPlugIn) {
  simulator::Options with_quality = options();
  with_quality.overrides = {{"ironsource_adquality", true}, {"ironsource_adquality_app_key", "key"}};
  MediationRun run(with_quality);
  run.advance(20s);
  EXPECT_THAT(server_.requests(), IsEmpty());

  const Json given = run.plugin_calls("init").back().at(0);
  EXPECT_EQ(given["app_key"], "key");
  // Reported twice to show that a repeated report does not start the ads again.
  for (int report = 0; report < 2; ++report) run.plugins().report({{"name", given["listener"]}});
  run.advance(200ms);
  EXPECT_THAT(run.announcements, ElementsAre(LibAdsEvent{"pre_init"}, initialized));
}

TEST_F(AdStartUp, EachMilestoneOfDisplayedAdsIsReportedOnceAcrossRuns) {
  Strings reported;
  for (int launch = 0; launch < 2; ++launch) {
    MediationRun run(options());
    run.start(settings_with({hook("admob", "A")}));
    for (const char* provider : {"tivoro", "admob", "admob", "tivoro", "admob"}) {
      run.answer(Unit::interstitial, provider, AdAction::displayed);
    }
    for (const Json& arguments : run.plugin_calls("log_event")) reported.push_back(arguments[0]);
    // Three of the five displays come from a network; the house ad's two are not counted. The
    // first run counts 1 to 3 and the second 4 to 6, so the milestones 1 and 5 fall in different
    // runs.
    EXPECT_EQ(run.file("lib_ads_data.json")["ads_counter"]["cnt"], 3 * (launch + 1));
  }
  EXPECT_THAT(reported, ElementsAre("ads_displayed_01", "ads_displayed_05"));
}

TEST(AdTimings, TheSettingsMoveTheFirstLoadAndIronSourceMediationWinsOverThem) {
  using Overrides = decltype(simulator::Options::overrides);
  for (const auto& [overrides, first_load] : std::vector<std::pair<Overrides, Seconds>>{
           {{{"preload_time_interstitial", 2}}, 2s},
           {{{"preload_time_interstitial", 2}, {"ironsource_mediation", true}}, 10s}}) {
    MediationRun run({.target = "play", .overrides = overrides, .platform = Platform::android});
    run.start(settings_with({hook("admob", "A")}));
    // start returns at the first load, so the clock shows when it came: 1 + 2 = 3 seconds, and 1 +
    // 10 = 11 with the mediation on, which overrides the 2.
    EXPECT_EQ(std::chrono::round<Seconds>(run.now()), 1s + first_load);
  }
}

TEST(AdNetworks, OneThatCannotStartIsPassedOverButStillHearsTheSystem) {
  MediationRun run;
  // load_adapter gives the adapter that the mediation will use, so it has to be altered before the
  // start. The missing init costs kidoz its load but not its system events.
  AdAdapter& without_init = *run.ads.load_adapter("kidoz");
  without_init.init = {};
  without_init.onSystemEvent = [&run](const SystemEvent&) { run.calls.emplace_back("system"); };
  run.start(settings_with({hook("inmobi", "not in the build"), hook("kidoz", "K"), hook("admob", "A")}));
  run.engine().events.dispatch(SystemEvent{SystemEvent::Type::start});
  EXPECT_THAT(run.calls, ElementsAre("load A", "system"));
}

TEST(LibAdsUtils, OnlyDisplaysClicksAndRewardsReachAnalytics) {
  MediationRun run;
  const LibAdsUtils& utils = run.ads.mediator().lib_ads_utils;
  utils.log("ads_admob", "interstitial_loaded");
  utils.log("ads_admob", "rewarded_finished");
  // From here on nothing is logged, so the click below is left out because of this switch and not
  // because of its kind.
  run.context.tivoro_settings.lib_ads_logging_disabled = true;
  utils.log("ads_admob", "rewarded_clicked");
  EXPECT_THAT(run.plugin_calls("log_event"),
              ElementsAre(Json::parse(R"(["rewarded_finished", {"network": "ads_admob"}])")));

  EXPECT_TRUE(utils.get_test_devices("huawei"));
  EXPECT_FALSE(utils.get_test_devices("windows"));
}

}  // namespace
}  // namespace quillbee::lib_ads
