/*
 * Runs the mediation of banners against simulated networks and a local server, and compares the
 * calls, the pictures on screen and the requests. The first tests follow network hooks: who is
 * asked, who is hidden for a full-screen ad and when a failed hook is asked again. The rest follow
 * the house banner, whose data and picture come from the server and are kept in a documents folder
 * that several launches can share. For these, the server's replies must be in place before the
 * mediation starts.
 */
#include "lib_ads/mediation_run.h"
#include "support/loopback_server.h"

namespace quillbee::lib_ads {
namespace {

class Banners : public testing::Test, public MediationRun {};

TEST_F(Banners, TheFirstThatFillsStaysAndMakesWayForFullScreenAds) {
  // A fails and the others fill, so the banner search has to move on to B.
  fills = [](const Hook& asked) { return asked.pid != "A"; };
  start(settings_with(
      {hook("admob", "A", "banner", {{"yAlign", "bottom"}}), hook("kidoz", "B", "banner"), hook("admob", "I")}));
  EXPECT_THAT(take_calls(), ElementsAre("load A", "load B", "load I"));
  EXPECT_NEAR(images("lib_ads_banner").at(0).bounds.bottom, engine().screen.visible().bottom, 0.01);

  watch_interstitial();
  // A is hidden too, although it never filled. Afterwards the search resumes at B and does not go
  // back to A.
  EXPECT_THAT(take_calls(), ElementsAre("hide A", "hide B", "show I", "load B", "load I"));

  ads.hide_banner();
  watch_interstitial();
  // A banner hidden on request is not loaded again after a full-screen ad.
  EXPECT_THAT(take_calls(), testing::Not(testing::Contains("load B")));
  EXPECT_THAT(images("lib_ads_banner"), IsEmpty());

  ads.show_banner();
  EXPECT_EQ(images("lib_ads_banner").size(), 1U);
  // Without a destroy function, B can only be hidden, while A is destroyed. Both follow from the
  // two hours in the background.
  ads.load_adapter("kidoz")->destroy_banner = {};
  suspend(2h);
  EXPECT_THAT(calls, ElementsAre("load B", "destroy A", "hide B"));
}

TEST_F(Banners, AFailureFromAnyoneRestsTheCurrentHook) {
  start(settings_with({hook("admob", "A", "banner")}), Unit::banner);
  // The failure bears a name that matches no hook, yet it counts against A. The retry falls
  // between 89 and 91 seconds later.
  answer(Unit::banner, "someone else", AdAction::show, false);
  advance(89s);
  EXPECT_THAT(calls, ElementsAre("load A"));
  advance(2s);
  EXPECT_THAT(calls, ElementsAre("load A", "load A"));
}

class HouseBanners : public testing::Test {
 protected:
  HouseBanners() {
    options_.services = server_.url();
    options_.documents = documents_.path();
    server_.serve("/banners.php", {R"({"name": "bees", "url": "store.invalid/bees"})"});
  }

  void start(MediationRun& run) {
    // Answers paths that have no reply of their own. A test that wants a broken picture registers
    // the exact path before calling this.
    server_.serve("*", {*run.engine().files.read("lib_ads/lib_ads_banner.png")});
    run.ads.tivoro_banner_disabled = false;
    run.start(settings_with({hook("admob", "A", "banner")}), Unit::banner);
  }

  tests::TemporaryDirectory documents_;
  tests::LoopbackServer server_;
  simulator::Options options_ = MediationRun::android();
};

TEST_F(HouseBanners, OneIsFetchedOnceAndHoldsTheStripUntilANetworkFillsIt) {
  // Both launches use the same documents folder. Two requests in total, one for the data and one
  // for the picture, mean that the second launch lived on the saved files.
  for (int launch = 0; launch < 2; ++launch) {
    MediationRun run(options_);
    start(run);
    const Rect bounds = run.images("bees_portrait").at(0).bounds;
    EXPECT_EQ(bounds, Rect::at({-20, run.engine().screen.visible().top}, {360, 50}));
    run.tap(bounds.centre());
    // The served link has no scheme, and https is put before it.
    EXPECT_EQ(run.events().all<simulator::UrlOpened>().at(0).url, "https://store.invalid/bees");
    EXPECT_THAT(run.plugin_calls("log_event"),
                ElementsAre(Json::parse(R"(["crosspromo_banner", {"play": "quillbee4"}])")));

    run.answer(Unit::banner, "admob", AdAction::show, true);
    // Once a network has filled the strip, even a direct call doesn't bring the house banner back.
    run.ads.mediator().banners.show_tivoro_banner();
    EXPECT_THAT(run.images("bees"), IsEmpty());
  }
  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].target, "/banners.php?app=quillbee4&store=play&orientation=portrait&suffix=-hd");
  // The file name is put together from the name, the orientation and the suffix: bees, portrait
  // and -hd.
  EXPECT_EQ(requests[1].target, "/banners/bees_portrait-hd.png");
}

TEST_F(HouseBanners, UnsafeOrIncompleteDataIsNeitherKeptNorFollowed) {
  // In turn: a name with a path, a name with a dot, an empty link, a name that is no text, and
  // data that is no object.
  for (const Json& data : Json::parse(R"([{"name": "../up", "url": "u"}, {"name": "coins.dat", "url": "u"},
                                          {"name": "bees", "url": ""}, {"name": [], "url": "u"}, 3])")) {
    server_.serve("/banners.php", {data.dump()});
    MediationRun run(options_);
    start(run);
    // The last request is still the one for the data, so no picture was asked for.
    EXPECT_EQ(server_.requests().back().path, "/banners.php") << data;
    EXPECT_FALSE(documents_.has("lib_ads_banner.json")) << data;
  }
}

TEST_F(HouseBanners, AFailedDownloadIsNotRepeated) {
  server_.serve("/banners/bees_portrait-hd.png", {.status = 404});
  MediationRun run(options_);
  start(run);
  run.ads.mediator().banners.show_tivoro_banner();
  run.advance(1s);
  // The data and the failed picture make two; showing the banner again adds none.
  EXPECT_EQ(server_.requests().size(), 2U);
  EXPECT_THAT(run.images("bees"), IsEmpty());
}

TEST_F(HouseBanners, ADownloadThatIsNoPictureLeavesNoHiddenLinkAndIsNotKept) {
  server_.serve("/banners/bees_portrait-hd.png", {"<html>"});
  MediationRun run(options_);
  start(run);
  // The middle of the place where the strip, 50 units high, would lie.
  run.tap({Screen::centre.x, run.engine().screen.visible().top + 25});
  EXPECT_THAT(run.events().all<simulator::UrlOpened>(), IsEmpty());
  EXPECT_FALSE(documents_.has("bees_portrait-hd.png"));
}

}  // namespace
}  // namespace quillbee::lib_ads
