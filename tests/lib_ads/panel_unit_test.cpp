/*
 * Drives the panel side of the mediation engine through a test run that records each network call
 * as text. A test decides through `fills` which hook has an ad, starts two panel hooks and
 * compares the record. Taking the calls empties the record, so later checks see what came after.
 */
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {
namespace {

class Panels : public testing::Test, public MediationRun {
 protected:
  void start_with_fill(bool second_fills) {
    // Captures by value, because `fills` is still called after this function has returned.
    fills = [=](const Hook& asked) { return second_fills && asked.pid == "B"; };
    start(settings_with({hook("admob", "A", "panel"), hook("kidoz", "B", "panel")}), Unit::panel);
    EXPECT_THAT(take_calls(), ElementsAre("load A", "load B"));
  }
};

TEST_F(Panels, OneShowsOnlyWhenAskedForAndNotRightAfterAnInterstitial) {
  start_with_fill(true);
  ads.panel_disabled_on_next_show = true;
  ads.show_panel({.keep = true});
  // Neither request shows anything while the flag stands; a request below does show B, so the flag
  // does not last.
  ads.show_panel();
  EXPECT_THAT(calls, IsEmpty());

  ads.show_panel();
  ads.show_panel({.hide = true});
  ads.show_panel({.keep = true});
  // Three requests make one show, and the one with `hide` brings no hide call.
  EXPECT_THAT(take_calls(), ElementsAre("show B"));
  ads.hide_panel();
  // Both hooks are told to hide, though A was never shown.
  EXPECT_THAT(calls, ElementsAre("hide A", "hide B"));
}

TEST_F(Panels, AfterAPassWithoutFillOnlyARequestSearchesAgain) {
  start_with_fill(false);
  ads.show_panel();
  // The request made right after the failed pass loads nothing, and neither do the 100 seconds
  // that follow. The next request does.
  advance(100s);
  EXPECT_THAT(calls, IsEmpty());

  fills = [](const Hook&) { return true; };
  ads.show_panel();
  EXPECT_THAT(calls, ElementsAre("load A", "show A"));
}

TEST_F(Panels, TheSearchEndsWhenTheNetworksThatFillCannotShow) {
  fills = [](const Hook&) { return true; };
  // An empty function stands for a network that cannot show. The request is made before the start,
  // so both fills meet it, and the loads must stop after B instead of going round.
  ads.load_adapter("admob")->show_panel = {};
  ads.show_panel();
  start(settings_with({hook("admob", "A", "panel"), hook("admob", "B", "panel")}), Unit::panel);
  EXPECT_THAT(calls, ElementsAre("load A", "load B"));
}

}  // namespace
}  // namespace quillbee::lib_ads
