/*
 * Plays interstitials through a MediationRun and checks which hook gets its turn, when a request
 * is granted and what the player can touch and hear meanwhile. Runs start from cached settings;
 * loads are then answered by `fills`, from inside the load, or by hand through answer. The outcome
 * is read from show requests, `calls` or the road map.
 */
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {
namespace {

constexpr Unit interstitial = Unit::interstitial;

Json with(std::string_view provider, std::string_view pid, const Json& keys) {
  return hook(provider, pid, "interstitial", keys);
}

class Interstitials : public testing::Test, public MediationRun {
 protected:
  void start_filling(std::vector<Json> hooks) {
    fills = [](const Hook&) { return true; };
    start(settings_with(std::move(hooks)));
  }
  bool show() { return ads.show_interstitial("change_scene"); }
};

TEST(InterstitialOrder, FollowsPrioritiesCapsGroupsAndTheHouseAdsPlaces) {
  struct Case {
    std::vector<Json> hooks;
    std::string shown;
    std::string without_fill;
    bool counted = true;
  };
  // Expected texts are the pids in the order shown, one character per ad. In the first case `pr` 9
  // goes before 10 although it is given as text, and a cap of 2 gives A two turns before B:
  // AABAAB. Of two hooks with the same `mid`, the second gets no turn while the first fills. A
  // house ad's number is its place in the pass: with A capped at 3, "2" comes after one A, and the
  // pass A2AA begins again; with counted mode off it waits until A has had its three turns.
  const std::vector<Case> cases{
      {{with("admob", "B", {{"pr", 10}}), with("kidoz", "A", {{"pr", "9"}, {"cap", 2}})}, "AABAAB"},
      {{with("admob", "A", {{"mid", 4}}), with("kidoz", "B", {{"mid", 4}}), hook("vungle", "C")}, "ACAC"},
      {{hook("admob", "A"), with("admob", "B", {{"fpe", 1}}), hook("kidoz", "C", "interstitial_video")}, "ACBACB"},
      {{hook("admob", "A"), with("admob", "B", {{"fpe", 1}})}, "ABAB"},
      {{hook("tivoro", "1"), hook("admob", "A"), hook("tivoro", "3")}, "1A31A3"},
      {{with("admob", "A", {{"cap", 3}}), hook("tivoro", "2")}, "A2AAA2"},
      {{with("admob", "A", {{"cap", 3}}), hook("tivoro", "2")}, "AAA2AA", "", false},
      {{hook("tivoro", "1"), hook("admob", "A")}, "AAA", "1"},
      {{hook("admob", "A"), hook("tivoro", "2")}, "222", "A"},
  };
  for (const Case& each : cases) {
    MediationRun run;
    // Mode and fill are set before start, because start runs on into the first load, which is
    // answered at once.
    run.ads.set_xp_counted_mode(each.counted);
    run.fills = [&](const Hook& asked) { return asked.pid != each.without_fill; };
    run.start(settings_with(each.hooks));
    std::string shown;
    while (shown.size() < each.shown.size()) shown += run.watch_interstitial();
    EXPECT_EQ(shown, each.shown);
  }
}

TEST_F(Interstitials, TheFirstRequestIsRefusedAndLaterOnesKeepTheirDistance) {
  start_filling({with("admob", "A", {{"cap", 9}})});
  suspend(60s);
  EXPECT_FALSE(ads.show_interstitial("play_button", {.force = true}));
  EXPECT_FALSE(show());
  EXPECT_TRUE(ads.is_interstitial_available());
  EXPECT_TRUE(ads.show_interstitial("change_scene", {.disable_panel_next = true}));
  EXPECT_TRUE(ads.panel_disabled_on_next_show);

  // The distance counts from the close, not from the show: the 30 seconds before it change
  // nothing, 44 after it are too few and 45 are enough.
  suspend(30s);
  answer(interstitial, "admob", AdAction::closed);
  advance(44s);
  EXPECT_FALSE(show());
  advance(1s);
  EXPECT_TRUE(show());
  EXPECT_THAT(calls, ElementsAre("load A", "show A", "load A", "show A"));
}

TEST_F(Interstitials, AHookMarkedForItShowsAtTheFirstRequest) {
  start_filling({with("admob", "A", {{"s", 1}})});
  EXPECT_TRUE(show());
}

TEST_F(Interstitials, OnlyTheAwaitedAnswerCounts) {
  // A is awaited, so the answer from B's network is dropped; once A has filled, its second answer
  // is dropped too and the ad stays.
  start(settings_with({hook("admob", "A"), hook("kidoz", "B")}));
  answer(interstitial, "kidoz", AdAction::preload, true);
  EXPECT_FALSE(ads.is_interstitial_available());
  answer(interstitial, "admob", AdAction::preload, true);
  answer(interstitial, "admob", AdAction::preload, false);
  EXPECT_TRUE(ads.is_interstitial_available());
  EXPECT_THAT(calls, ElementsAre("load A"));
}

TEST_F(Interstitials, AHookThatIsLoadingAgainHasNoAd) {
  // `fills` stays unset, so the load after the first show gets no answer. A has a turn left under
  // its cap, yet there is nothing to show.
  start(settings_with({with("admob", "A", {{"cap", 2}})}));
  answer(interstitial, "admob", AdAction::preload, true);
  EXPECT_EQ(watch_interstitial(), "A");
  EXPECT_FALSE(ads.is_interstitial_available());
  EXPECT_EQ(watch_interstitial(), "none");
  EXPECT_EQ(std::ranges::count(calls, "show A"), 1);
}

TEST_F(Interstitials, AMissingLoadLeavesTheWalkRestingUntilTheNextRequest) {
  // Emptied before the start, on the adapter the mediation will use. A's type needs load_video, so
  // no load is made, and 100 seconds alone do not move the walk on to B; the refused request does.
  ads.load_adapter("admob")->load_video = {};
  start_filling({hook("admob", "A", "interstitial_video"), hook("kidoz", "B")});
  advance(100s);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(show());
  EXPECT_THAT(calls, ElementsAre("load B"));
}

TEST_F(Interstitials, WithoutAnyFillTheNetworksAreAskedAgainAfterTwoWaits) {
  fills = [](const Hook&) { return false; };
  start(settings_with({hook("admob", "A"), hook("tivoro", "H"), hook("kidoz", "B")}));
  EXPECT_THAT(take_calls(), ElementsAre("load A", "load B", "load H"));
  advance(89s);
  EXPECT_THAT(calls, IsEmpty());
  advance(2s);
  EXPECT_THAT(calls, ElementsAre("load A", "load B", "load H"));
}

TEST_F(Interstitials, ALateDisplayThatMakesARestingHouseAdDueEndsThePass) {
  start(settings_with({hook("admob", "A"), hook("tivoro", "H")}));
  answer(interstitial, "admob", AdAction::preload, false);
  advance(30s);
  answer(interstitial, "tivoro", AdAction::preload, false);
  advance(46s);
  ASSERT_THAT(calls, ElementsAre("load A", "load H", "load A"));

  answer(interstitial, "admob", AdAction::displayed);
  answer(interstitial, "admob", AdAction::preload, false);
  EXPECT_EQ(road_map(interstitial).counter, 0);
}

TEST_F(Interstitials, EverySeventhSceneChangeShowsOneIfItIsLoaded) {
  start(settings_with({with("admob", "A", {{"s", 1}})}));
  // The first seven changes pass with nothing loaded, and the count runs on to the next seventh
  // instead of showing at the first change after the load.
  for (int change = 1; change <= 7; ++change) EXPECT_FALSE(ads.change_scene("change_scene")) << "nothing is loaded";

  answer(interstitial, "admob", AdAction::preload, true);
  advance(50s);
  for (int change = 1; change <= 7; ++change) EXPECT_EQ(ads.change_scene("change_scene"), change == 7);
}

// Random answers, fills, waits and requests must leave three rules standing: a forced request
// succeeds exactly when an ad was available just before it, one step makes at most two calls per
// hook, and no hook passes its cap. The call limit catches a walk that keeps going round when
// loads are refused from inside the call.
TEST(InterstitialWalk, EndsAndKeepsItsCapsWhateverTheOrderOfAnswers) {
  constexpr std::array providers{"tivoro", "admob", "kidoz", "inmobi"};  // the last has no adapter
  int shows = 0;
  for (int seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    Random random;
    random.seed(seed);
    std::vector<Json> hooks(random.between(1, 6));
    for (Json& each : hooks) {
      each = with(random.pick(providers), "any", {{"cap", random.between(0, 3)}, {"fpe", random.between(0, 1)}});
    }
    MediationRun run;
    run.start(settings_with(hooks));
    const RoadMap& road_map = run.road_map(interstitial);

    for (int step = 0; step < 500; ++step) {
      const bool yes = random.between(0, 1) == 1;
      const bool available = run.ads.is_interstitial_available();
      switch (random.between(0, 8)) {
        case 0: run.answer(interstitial, road_map.listen_to.value_or(""), AdAction::preload, yes); break;
        case 1: run.answer(interstitial, random.pick(providers), AdAction::preload, yes); break;
        case 2: run.answer(interstitial, random.pick(providers), yes ? AdAction::displayed : AdAction::closed); break;
        case 3: run.fills = [&random](const Hook&) { return random.between(0, 1) == 1; }; break;
        case 4: run.fills = {}; break;
        case 5: yes ? run.advance(1100ms) : run.engine().clock.skip(25s); break;
        case 6: run.ads.set_xp_counted_mode(random.between(0, 3) > 0); break;
        default:
          ASSERT_EQ(run.ads.show_interstitial("change_scene", {.force = true}), available);
          shows += available ? 1 : 0;
      }
      ASSERT_LE(run.take_calls().size(), 2 * hooks.size());
      for (const Hook& each : road_map.hooks) ASSERT_LE(each.displayed, each.cap);
    }
  }
  // About 4,400 requests are made: two of the nine branches, in 40 walks of 500 steps.
  EXPECT_GT(shows, 400) << "the walks have to reach shows often enough to prove anything";
}

TEST_F(Interstitials, TheCoverHoldsTouchesUntilItGoes) {
  context.tivoro_settings.show_ad_loading_screen = true;
  int beneath = 0;
  auto& game = engine().stage.add<Rectangle>(engine().screen.whole);
  game.on_touch(game, [&beneath](const TouchEvent&) { return ++beneath > 0; });
  // The game's rectangle was added after launch and counts as one of the two figures; the cover is
  // the other.
  const auto covered = [this] { return figures() == 2; };
  start_filling({hook("admob", "A")});

  ads.show_interstitial("change_scene", {.force = true});
  tap(Screen::centre);
  EXPECT_TRUE(covered());
  advance(500ms);
  drag(Screen::centre, {});
  EXPECT_FALSE(covered());
  EXPECT_EQ(beneath, 0);

  for (const Callback& ending :
       std::vector<Callback>{[this] { answer(interstitial, "admob", AdAction::closed); }, [this] { advance(2s); }}) {
    ads.mediator().ad_break.show_ad_loading_screen(true);
    EXPECT_TRUE(covered());
    ending();
    EXPECT_FALSE(covered());
  }
  // A tap on the uncovered game gives two touch events, so the 0 above means that neither the tap
  // nor the drag got through.
  tap(Screen::centre);
  EXPECT_EQ(beneath, 2);
}

TEST(InterstitialAudio, OnIosTheGameIsSilentBeneathANetworksAd) {
  MediationRun run({.target = "itunes",
                    .overrides = {{"showAds", true}, {"ads_provider_mode", "config"}},
                    .platform = Platform::ios});
  const Playback music = run.context.sounds.bgMusic("bg_music");
  run.start(settings_with({hook("admob", "A")}));

  // A house ad leaves the music playing. A network's ad pauses it until shortly after the close,
  // and for good if the session's music is off. `true` goes first so that the second round starts
  // with the music playing again.
  run.answer(interstitial, "tivoro", AdAction::displayed);
  EXPECT_FALSE(music.paused());
  for (const bool music_on : {true, false}) {
    run.context.session.music = music_on;
    run.answer(interstitial, "admob", AdAction::displayed);
    run.answer(interstitial, "admob", AdAction::closed);
    EXPECT_TRUE(music.paused());
    run.advance(1s);
    EXPECT_EQ(music.paused(), !music_on);
    EXPECT_EQ(run.engine().audio.master_volume(), 1);
  }
}

}  // namespace
}  // namespace quillbee::lib_ads
