/*
 * Exercises the developers' tools of the mediation: a panel of buttons, test events sent in a
 * provider's place and an adapter that asks by alert instead of loading. The fixture runs in debug
 * mode, and its tests read the results from the recorded calls, alerts and log. A last test
 * repeats the tools without debug mode, where the mediation must go on as if they had not been
 * called.
 */
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {
namespace {

class AdDebugTools : public testing::Test, public MediationRun {
 protected:
  AdDebugTools() : MediationRun({.target = "play", .debug = true}) {}

  // Fails by an exception when no text matches, so a missing button can't go unnoticed.
  void press(std::string_view label) { tap(texts(label).at(0).bounds.centre()); }
  Strings alert_titles() {
    Strings titles;
    for (const Alert& alert : events().all<Alert>()) titles.push_back(alert.title);
    return titles;
  }
  DebugTools& tools() { return ads.mediator().debug_tools; }
};

TEST_F(AdDebugTools, ThePanelDrivesTheEngineAndTakesItsListenerAlong) {
  Group& panel = ads.test({160, -60});
  fills = [](const Hook&) { return true; };
  start(settings_with({hook("admob", "I"), hook("admob", "V", "rewarded_video")}));
  // Drops the loads of the start, so that the next list holds shows alone.
  calls.clear();

  press("Show video");
  answer(Unit::video, "admob", AdAction::playback_ended, true);
  // The alert has to be answered before the next button is pressed.
  answer_alert(1);
  press("Show interstitial");
  // The interstitial pressed right after the video is held back; "Reset times" lifts that pause.
  EXPECT_THAT(take_calls(), ElementsAre("show V"));
  press("Reset times");
  press("Interstitial BAD HOOK");
  press("Show interstitial");
  // The bad hook is passed over, and the good one is shown once.
  EXPECT_EQ(std::ranges::count(calls, "show I"), 1);
  press("Keep banner hidden false");
  EXPECT_EQ(texts("Keep banner hidden true").size(), 1U);
  press("Print roadmap");
  EXPECT_THAT(log(), testing::Contains(testing::HasSubstr("[last_provider_shown] => admob")));

  panel.destroy();
  answer(Unit::video, "admob", AdAction::playback_ended, false);
  // The second end of playback came after the panel was gone and raised no alert, so its listener
  // went with it.
  EXPECT_THAT(alert_titles(), ElementsAre("Thanks"));
}

TEST_F(AdDebugTools, OnlyTheLatestTestEventGoesOutInTheNameOfTheAwaitedProvider) {
  ads.set_debug_params({.interstitial_preload_after_time = 1s});
  start(settings_with({hook("admob", "A")}));
  // The preload time of one second took effect; without debug mode the same start takes more than
  // seven.
  EXPECT_LT(now(), 3s);
  tools().dispatch_test_event(Unit::interstitial, {.success = false});
  // Replaces the failure sent just before. After 50 ms this success alone counts, and the awaited
  // interstitial becomes available.
  tools().dispatch_test_event(Unit::interstitial, {.success = true, .delay = 50ms});
  advance(100ms);
  EXPECT_TRUE(ads.is_interstitial_available());
}

TEST_F(AdDebugTools, AnInjectedAdapterAsksTheDeveloper) {
  // The adapter must be changed before the start, whose first load already raises the alert.
  tools().inject_simulated_ads(*ads.load_adapter("admob"));
  start(settings_with({hook("admob", "V", "rewarded_video")}), Unit::video);
  EXPECT_THAT(events().all<Alert>().at(0).message, testing::HasSubstr("pid : V\n"));
  answer_alert(1);
  advance(50ms);
  ads.show_video();
  press("rewarded video");
  EXPECT_EQ(figures(), 0U);
  answer_alert(2);
  advance(400ms);
  // The third alert shows that the end of the video set off the next load.
  EXPECT_THAT(alert_titles(), ElementsAre("Preload REWARDED VIDEO", "Playback", "Preload REWARDED VIDEO"));
}

TEST(AdDebugToolsInRelease, DoNothing) {
  MediationRun run;
  run.ads.set_debug_params({.interstitial_preload_after_time = 1s});
  run.ads.mediator().debug_tools.inject_simulated_ads(*run.ads.load_adapter("admob"));
  run.start(settings_with({hook("admob", "A")}));
  EXPECT_GT(run.now(), 7s);
  run.ads.mediator().debug_tools.dispatch_test_event(Unit::interstitial, {.success = true});
  run.advance(100ms);
  EXPECT_FALSE(run.ads.is_interstitial_available());
  // The adapter was called in the ordinary way, so the injection left it alone.
  EXPECT_THAT(run.calls, ElementsAre("load A"));
}

}  // namespace
}  // namespace quillbee::lib_ads
