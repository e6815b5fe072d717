#include "services/_tmp/simulated_ads.h"

#include "core/context.h"
#include "support/engine_test.h"

namespace quillbee::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SimulatedAdsTest : public tests::EngineTest {
 protected:
  SimulatedAdsTest() {
    game_.listen<lib_ads::RewardedVideoEvent>([this](const lib_ads::RewardedVideoEvent& event) {
      // Collects the outcome of each finished video: true for a reward, false for none.
      if (event.action == lib_ads::AdAction::playback_ended) rewards_.push_back(event.success);
    });
  }

  // A drag that starts on the X and ends at the centre: touching the X is enough, without lifting
  // the finger there.
  void press_x() { drag(texts("X").at(0).bounds.centre(), Screen::centre); }

  // Debug is on, which load_simulated_ads() requires. The context and the library come before
  // simulated_, because it is built from both.
  core::Context core_{engine(), core::make_settings(core::Target::sorvanti, true, system().info())};
  lib_ads::LibAds ads_{
      core_,
      {{"tivoro", [](lib_ads::Context& context) { return std::make_unique<lib_ads::AdAdapter>(context.engine); }}}};
  SimulatedAds simulated_{core_, ads_};
  Owner game_{engine()};
  std::vector<bool> rewards_;
};

TEST_F(SimulatedAdsTest, APictureStaysUntilItsXIsTouchedAndNothingBeneathFeelsThat) {
  int beneath = 0;
  // Covers the whole screen and takes every touch that gets through to it, so beneath stays 0 only
  // if the ad swallows them all, the closing one included.
  stage().add<Rectangle>(engine().screen.whole).on_touch(game_, [&](const TouchEvent&) { return ++beneath > 0; });
  std::vector<std::pair<lib_ads::AdAction, std::string>> heard;
  game_.listen<lib_ads::InterstitialEvent>(
      [&](const lib_ads::AdAnswer& event) { heard.emplace_back(event.action, event.provider); });

  const lib_ads::AdAdapter& adapter = *simulated_.get_lib_ads_simulated_plugin("admob");
  adapter.load_interstitial({});
  advance(2s);
  adapter.show_interstitial({});
  // Neither a tap beside the X nor ten seconds of waiting closes a picture.
  tap(Screen::centre);
  advance(10s);
  EXPECT_EQ(texts("<= admob =>").size(), 1U);
  EXPECT_TRUE(core_.KEY_EVENT_BLOCKED);

  press_x();
  EXPECT_THAT(texts(), IsEmpty());
  EXPECT_FALSE(core_.KEY_EVENT_BLOCKED);
  EXPECT_EQ(beneath, 0);
  using enum lib_ads::AdAction;
  using testing::Pair;
  // The closing event names no provider, unlike the two before it.
  EXPECT_THAT(heard, ElementsAre(Pair(preload, "admob"), Pair(displayed, "admob"), Pair(closed, "")));
}

TEST_F(SimulatedAdsTest, TheOverrideRewardsAVideoThatRunsOutAndNotOneThatIsClosed) {
  EXPECT_TRUE(simulated_.load_simulated_ads());
  EXPECT_TRUE(ads_.ad_unit_enabled(lib_ads::Unit::video));
  for (const bool patient : {true, false}) {
    // Holds in the second round too: a shown video is used up, and the next needs its own two
    // seconds.
    EXPECT_FALSE(ads_.is_video_ready().ready);
    advance(2s);
    EXPECT_TRUE(ads_.is_video_ready().ready);
    ads_.show_video();
    // The video lasts three seconds. At 2900 ms it is still up; the patient round waits out the
    // last 100 ms and is rewarded, the other closes it and is not.
    advance(2900ms);
    EXPECT_EQ(texts("REWARDED VIDEO").size(), 1U);
    patient ? advance(100ms) : press_x();
    EXPECT_THAT(nodes(), IsEmpty());
  }
  EXPECT_THAT(rewards_, ElementsAre(true, false));

  simulated_.load_simulated_ads(false, false);
  advance(2s);
  EXPECT_EQ(ads_.is_video_ready().reason, "not_initialized");
}

TEST_F(SimulatedAdsTest, TheHouseAdsAndReleaseBuildsAreLeftAlone) {
  // For the house ads the library's own adapter comes back, not a simulated one.
  EXPECT_EQ(simulated_.get_lib_ads_simulated_plugin("tivoro"), ads_.load_adapter("tivoro"));
  core_.tivoro_settings.debug = false;
  EXPECT_FALSE(simulated_.load_simulated_ads(true));
  EXPECT_FALSE(ads_.overrides);
}

}  // namespace
}  // namespace quillbee::services
