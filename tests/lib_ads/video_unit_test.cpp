/*
 * Follows rewarded videos through loading, showing, reporting and the limits of a placement. The
 * fixture makes each hook fill unless a test says otherwise, and collects the `success` of each
 * finished playback in `rewards_`. Tests compare that list with the recorded calls, the reason
 * given for readiness and the saved file.
 */
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {
namespace {

Json video(std::string_view provider, std::string_view pid, const Json& keys = Json::object()) {
  return hook(provider, pid, "rewarded_video", keys);
}

class RewardedVideos : public testing::Test, public MediationRun {
 protected:
  RewardedVideos() {
    fills = [](const Hook&) { return true; };
    game_.listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) {
      if (event.action == AdAction::playback_ended) rewards_.push_back(event.success);
    });
  }

  // Plays one video to its end. The end of playback has to be reported before the closing, or the
  // view would count as unrewarded. By the time this returns, the load of the next video has been
  // recorded.
  void watch(const PlacementName& placement = {}) {
    ads.show_video(placement);
    answer(Unit::video, "admob", AdAction::displayed);
    answer(Unit::video, "admob", AdAction::playback_ended, true);
    answer(Unit::video, "admob", AdAction::closed);
    advance(300ms);
  }
  std::string reason(const PlacementName& placement = {}) { return ads.check_is_video_ready(placement).reason; }

  // The base class that provides the engine is built before this member.
  Owner game_{engine()};
  std::vector<bool> rewards_;
};

TEST_F(RewardedVideos, TheSearchStepsPastFailuresAndLeavesThemToRest) {
  fills = [](const Hook& asked) { return asked.pid == "C"; };
  EXPECT_EQ(reason(), "not_initialized");
  start(settings_with({video("admob", "A"), video("kidoz", "B"), video("vungle", "C")}), Unit::video);
  // A does not fill, yet B is not asked at once; the search goes on as time passes.
  EXPECT_THAT(take_calls(), ElementsAre("load A"));
  advance(300ms);
  // Being ready can come with a reason other than "ready": the watch that follows does show C.
  EXPECT_EQ(ads.is_video_ready(), (VideoReadiness{true, "videos_disabled"}));
  watch();
  // After the show, C is loaded again directly, without another try of A and B, which had failed.
  EXPECT_THAT(calls, ElementsAre("load B", "load C", "show C", "load C"));
}

TEST_F(RewardedVideos, EachPlaybackIsReportedOnce) {
  start(settings_with({video("admob", "A")}), Unit::video);
  watch();
  ads.show_video();
  // While the second video is being shown there is no other to offer.
  EXPECT_EQ(reason(), "bad_hook_settings_0");
  answer(Unit::video, "admob", AdAction::displayed);
  answer(Unit::video, "admob", AdAction::closed);
  // The first closing adds nothing, since the end had been reported already. The second comes
  // without a reported end and counts as false.
  EXPECT_THAT(rewards_, ElementsAre(true, false));
}

TEST_F(RewardedVideos, OneThatIsLoadingAgainIsNotShown) {
  start(settings_with({video("admob", "A", {{"cap", 5}})}), Unit::video);
  // With no answer to the load that follows the first show, A is still loading when "shop" asks.
  // The cap of 5 is not used up by one show, so it cannot be the cause of the refusal.
  fills = {};
  watch();
  ads.show_video("shop");
  EXPECT_THAT(calls, ElementsAre("load A", "show A", "load A"));
  // A refused request must not count against the limits of its placement.
  EXPECT_FALSE(file("lib_ads_data.json").contains("shop"));
}

TEST_F(RewardedVideos, APlacementKeepsToItsLimits) {
  // The limits are given both as text and as a number, and both forms must work.
  const Json par{{"shop", {{"shows_per_day", "2"}, {"shows_per_hour", 1}}}, {"shut", {{"shows_per_day", 0}}}};
  context.tivoro_settings.force_show_rewarded = true;
  context.tivoro_settings.showAds = false;
  start(settings_with({video("admob", "A", {{"par", par.dump()}})}), Unit::video);
  EXPECT_EQ(reason("shut"), "hookname_disabled");

  // The first show is at 0h, and an hour later "shop" is ready again. The second is at 1h, so at
  // 2h the hour is free but both shows of the day are used. Other placements stay ready
  // throughout.
  for (const auto& [wait, expected] : {std::pair{1h, "ready"}, {1h, "day_cap_reached"}}) {
    watch("shop");
    EXPECT_EQ(reason("shop"), "hour_cap_reached");
    EXPECT_EQ(reason("elsewhere"), "ready");
    engine().clock.skip(wait);
    EXPECT_EQ(reason("shop"), expected);
  }
  // This makes 24h and 1min since the first show, which no longer counts, while the second, 23
  // hours old, does. So one entry is left in the file.
  engine().clock.skip(22h + 1min);
  EXPECT_EQ(reason("shop"), "ready");
  EXPECT_EQ(file("lib_ads_data.json")["shop"].size(), 1U);
}

TEST_F(RewardedVideos, AskingForOneThatIsNotThereSearchesOnUnlessItIsOnlyACheck) {
  // The load succeeds, but the network then denies having a video.
  video_ready = false;
  start(settings_with({video("admob", "A"), video("kidoz", "B")}), Unit::video);
  EXPECT_EQ(reason(), "no_fill");
  // The check by reason alone leaves the search where it is, even after 5 seconds.
  advance(5s);
  EXPECT_THAT(take_calls(), ElementsAre("load A"));
  // Asking through `is_video_ready` moves the search on to B, and four asks in a row still load it
  // just once.
  for (int ask = 0; ask < 4; ++ask) {
    EXPECT_FALSE(ads.is_video_ready().ready);
    advance(300ms);
  }
  EXPECT_THAT(calls, ElementsAre("load B"));

  ads.load_adapter("kidoz")->is_rewarded_video_ready = {};
  EXPECT_EQ(reason(), "missing_check_function");
}

}  // namespace
}  // namespace quillbee::lib_ads
