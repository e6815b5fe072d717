// Missing ids, missing calls and the mechanisms that single networks have.
#include "lib_ads/adapters/adapter_rig.h"
#include "lib_ads/adapters/networks/lib_ads_admob.h"
#include "lib_ads/adapters/networks/lib_ads_vungle.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Followed by the network's key this gives the plug-in's name; appodeal is an exception and uses a
// name of its own.
const std::string maker = "plugin.tivoro.lib_ads.";

// The shape in which the plug-ins under this prefix report: the event's name, the network, the ad
// type and what happened to it.
Json native(const std::string& name, const std::string& provider, const std::string& type, const std::string& status) {
  return {{"name", name}, {"provider", provider}, {"type", type}, {"status", status}};
}

// Each adapter is started twice, first with ids that are not set and then with ids that are set
// but empty. For nine networks the first start already uses up the only one, so the second does
// nothing. The last four in the table don't count a start without ids and go through with the
// empty text.
TEST(AdapterStart, FirstInitWithoutIdsBlocksAllButFourNetworks) {
  const struct {
    const char* key;
    const char* first;
    const char* second;
  } cases[] = {
      {"admob", "set_test_devices([])", ""},
      {"adcolony", "", ""},
      {"appodeal", "", ""},
      {"chartboost", "", ""},
      {"fyber", "", ""},
      {"kidoz", "", ""},
      {"mobvista", "", ""},
      {"startapp", "", ""},
      {"vungle", "", ""},
      {"ironsource", "", "init('',false,true,false,true)"},
      {"onemobile", "", "init('')"},
      {"smaato", "", "init('')"},
      {"unityads", "", "init('',true,false,true)"},
  };
  AdapterRig rig;
  for (const auto& [key, first, second] : cases) {
    NetworkAdapter& adapter = rig.load(key);
    // Drops what loading alone has called, so that the lines belong to the start.
    rig.take();
    adapter.init({});
    EXPECT_EQ(rig.take(), first) << key;
    adapter.init({.pid = "", .sid = ""});
    EXPECT_EQ(rig.take(), second) << key;
  }
}

TEST(AdapterStart, OnlyALatchedAdapterListens) {
  AdapterRig rig;
  rig.load("admob").init({});
  rig.take();
  // Admob counts as started even without ids and therefore hears the report.
  EXPECT_EQ(rig.report(native("AdmobEvent", "admob", "interstitial", "closed")), "interstitial closed");
  rig.load("smaato").init({});
  rig.take();
  // Smaato has not counted its start, so the same kind of report finds no listener.
  EXPECT_EQ(rig.report(native("SmaatoEvent", "smaato", "interstitial", "closed")), "");
  rig.start("appodeal");
  EXPECT_EQ(rig.report({{"name", ""}, {"type", "interstitial"}, {"phase", "closed"}}), "") << "it has no event";
}

TEST(AdapterStart, PassesListsAndSwitches) {
  AdapterRig rig;
  // Both are off by default in the rig and are raised here, so that they show in the calls of
  // superawesome and ironsource below.
  rig.settings().parental_gate = rig.settings().ironsource_mediation = true;
  const auto start = [&](const char* key, const InitParams& params) {
    NetworkAdapter& adapter = rig.load(key);
    rig.take();
    adapter.init(params);
    return rig.take();
  };
  // A text is split at its commas. Empty parts vanish but blanks stay, so ",a,, b," gives 'a' and
  // ' b'.
  EXPECT_EQ(start("adcolony", {.pid = "P", .sid = ",a,, b,"}), "init('P',['a',' b'],false,true); set_test_mode(true)");
  // A ready list is passed on unsplit: "a,b" remains one id.
  EXPECT_EQ(start("adcolony", {.pid = "P", .sid_list = Lines{"a,b", "c"}}),
            "init('P',['a,b','c'],false,true); set_test_mode(true)");
  // An empty list still counts as given and arrives as an empty array.
  EXPECT_EQ(start("vungle", {.pid = "P", .sid_list = Lines{}}), "init('P',[],false,true,true,true)");
  EXPECT_EQ(start("superawesome", {}), "init(); set_test_mode(true); set_parental_gate_mode(true)");
  EXPECT_EQ(start("ironsource", {.pid = "P"}), "init('P',false,true,true,true)");
  // The types come out in the adapter's own order, banner first, and the panel is left out because
  // it has no place in this list.
  EXPECT_THAT(start("appodeal", {.pid = "P", .types = {HookType::rewarded_video, HookType::panel, HookType::banner}}),
              testing::HasSubstr("'supported_ad_types':['banner','rewardedVideo']"));
}

// Distinguishes an id that is not set from one that is empty. A required id that is not set stops
// the call, while an empty one is passed on. Where the network can do without an id, null holds
// its place so that the arguments after it don't shift: adcolony gets ('S',null).
TEST(AdapterIds, AMissingOneStopsTheCallOrKeepsItsPlace) {
  const struct {
    const char* key;
    // A pointer to a member function lets each row choose the operation that is called on the
    // adapter.
    AdAdapter::Operation AdAdapter::*operation;
    Hook hook;
    const char* calls;
  } cases[] = {
      {"admob", &AdAdapter::load_interstitial, {.sid = "S"}, ""},
      {"admob", &AdAdapter::load_interstitial, {.pid = ""}, "load_interstitial('')"},
      {"adcolony", &AdAdapter::load_interstitial, {.pid = "P"}, ""},
      {"adcolony", &AdAdapter::load_interstitial, {.sid = "S"}, "load_interstitial('S',null)"},
      {"adcolony", &AdAdapter::show_rewarded_video, {.pid = "P"}, ""},
      {"applovin", &AdAdapter::load_interstitial, {}, "load_interstitial(null)"},
      {"inmobi", &AdAdapter::show_interstitial, {}, ""},
      {"ironsource", &AdAdapter::show_rewarded_video, {}, "is_video_loaded(); show_video(null)"},
      {"mobvista", &AdAdapter::show_rewarded_video, {.sid = "S"}, ""},
      {"smaato", &AdAdapter::load_banner, {.pid = "P"}, ""},
      {"smaato",
       &AdAdapter::load_banner,
       {.pid = "P", .sid = "S", .yAlign = "bottom", .size = "big"},
       "load_banner('P','S','bottom','big')"},
      {"unityads", &AdAdapter::show_video, {.pid = "P"}, ""},
      {"vungle", &AdAdapter::load_rewarded_video, {.pid = "P"}, ""},
  };
  AdapterRig rig;
  for (const auto& [key, operation, hook, calls] : cases) {
    // Lets ironsource's question before a show come out true, so that the show itself follows. For
    // plug-ins that don't ask, the answer has no effect on the calls.
    rig.plugins().answer(maker + key, "is_video_loaded", true);
    (rig.start(key).*operation)(hook);
    EXPECT_EQ(rig.take(), calls) << key;
  }
}

TEST(AdapterReadiness, TheFlagFollowsLoadsAndShows) {
  AdapterRig rig;
  NetworkAdapter& adapter = rig.start("mytarget");
  EXPECT_FALSE(adapter.is_rewarded_video_ready(full_hook));
  rig.report(native("MyTargetEvent", "mytarget", "rewardedVideo", "loaded"));
  // Asking for another load while a video is waiting must not lower the flag.
  adapter.load_rewarded_video(full_hook);
  EXPECT_TRUE(adapter.is_rewarded_video_ready(full_hook));
  // A show uses the video up, so the flag drops and a second show is refused.
  EXPECT_TRUE(adapter.show(Format::rewarded_video, full_hook));
  EXPECT_FALSE(adapter.is_rewarded_video_ready(full_hook));
  EXPECT_FALSE(adapter.show(Format::rewarded_video, full_hook));
}

TEST(Admob, MeasuresTheBannerAndHidesOneThatCannotBeFreed) {
  const Display tablet{.width = 1500, .height = 1500, .unsafe_top = 61};
  // The same unsafe top of 61 pixels is passed on as the banner's offset on Android, while iOS
  // gets 0.
  for (const auto& [target, offset] : {std::pair{Target::play, "61"}, {Target::itunes, "0"}}) {
    AdapterRig rig(target, tablet);
    NetworkAdapter& admob = rig.start("admob");
    admob.load_banner({.pid = "P"});
    // Without a size in the hook the adapter works one out, here 480 by 50.
    EXPECT_THAT(rig.take(), testing::EndsWith(std::string("'CALCULATED',480.0,50.0,") + offset + ")"));
    admob.load_banner({.pid = "P", .yAlign = "bottom", .banner_size = "BIG", .banner_width = 300, .banner_height = 90});
    // A size given in the hook is passed through together with its name and is not measured again.
    EXPECT_THAT(rig.take(), testing::HasSubstr("'bottom','portrait','BIG',300.0,90.0,"));

    // Without a native call to free the banner, the adapter falls back to hiding it, so it doesn't
    // stay on the screen.
    rig.plugins().remove_call(maker + "admob", "destroy_banner");
    admob.destroy_banner({});
    EXPECT_EQ(rig.take(), "hide_banner()");
  }
}

TEST(Admob, PassesTheSettingsAsTheyStandAtEachLoad) {
  AdapterRig rig;
  auto& admob = rig.start<AdmobAdapter>("admob");
  // Changed after the start on purpose: the adapter has to read the settings at each load and not
  // keep a copy from its init.
  rig.settings().ads_test_mode = false;
  rig.settings().orientation = core::Orientation::landscape;
  admob.load_banner(full_hook);
  EXPECT_THAT(rig.take(), testing::StartsWith("load_banner('P',false,true,false,'top','landscape',"));
  admob.load_native_ad({.pid = "P", .yAlign = "bottom"});
  EXPECT_EQ(rig.take(), "load_native_ad('P',false,true,false,'bottom','landscape')");
}

TEST(Admob, HasNativeAdsOnlyThroughItsPlugin) {
  const char* const both = "load_native_ad('P',true,true,false,'top','portrait'); show_native_ad()";
  for (const auto& [target, calls] : {std::pair{Target::play, both}, {Target::itunes, both}, {Target::windows, ""}}) {
    AdapterRig rig(target);
    auto& admob = rig.start<AdmobAdapter>("admob");
    // Has no pid and must not show up among the calls, not even with null in its place.
    admob.load_native_ad({});
    admob.load_native_ad(full_hook);
    admob.show_native_ad();
    EXPECT_EQ(rig.take(), calls);
  }
}

TEST(Admob, OnWindowsSpeaksInWordsAndWaitsForAnswers) {
  AdapterRig rig(Target::windows);
  NetworkAdapter& admob = rig.start("admob");
  const auto answer = [&](const char* name, bool value) { return rig.report({{"name", name}, {"value", value}}); };

  // On Windows a show first asks whether an ad is loaded and waits for the answer. Two shows leave
  // two questions open: the false answer settles one without a show, the true one settles the
  // other with a show, and a third answer finds nothing waiting.
  admob.show_interstitial(full_hook);
  admob.show_interstitial(full_hook);
  rig.take();
  EXPECT_EQ(answer("admob.isLoaded", false), "");
  EXPECT_EQ(answer("admob.isLoaded", true), "Admob('show_interstitial')");
  EXPECT_EQ(answer("admob.isLoaded", true), "") << "nobody asked a third time";

  // The answer about the video that follows the resume raises the readiness flag, which the check
  // below then reads without waiting.
  admob.onSystemEvent({SystemEvent::Type::resume});
  answer("admob.isVideoLoaded", true);
  EXPECT_TRUE(admob.is_rewarded_video_ready(full_hook));

  // Switches go to this library as words, so test mode off arrives as 'production' and `dff` as
  // 'dff', instead of the booleans used elsewhere.
  rig.settings().ads_test_mode = rig.settings().child_directed = false;
  rig.settings().dff = true;
  admob.load_rewarded_video(full_hook);
  admob.load_banner(full_hook);
  EXPECT_EQ(
      rig.take(),
      "Admob('load_video','P','production',null,'dff'); Admob('load_banner','P','production','no','dff',null,'top')");
  // A new load lowers the flag that the earlier answer had raised.
  EXPECT_FALSE(admob.is_rewarded_video_ready(full_hook));
}

TEST(Appodeal, AnswersFromItsCacheAndPassesOnTheReward) {
  AdapterRig rig;
  NetworkAdapter& appodeal = rig.start("appodeal");
  // Applies to any ad type, so both the interstitial and the banner below are found in the cache.
  rig.plugins().answer("plugin.appodeal", "is_loaded", true);

  appodeal.load_interstitial({});
  // An ad that is already there is answered at once, and no native load is made.
  EXPECT_EQ(rig.take(), "is_loaded('interstitial'); interstitial preload +");
  appodeal.load_banner({.yAlign = "bottom"});
  // For a banner, loading also means showing: once it is found ready it is put up at once, and the
  // answer is about the show.
  EXPECT_EQ(rig.take(),
            "is_loaded('banner',{'yAlign':'bottom'}); is_loaded('banner'); show('banner',{'yAlign':'bottom'}); banner "
            "show +");
  rig.report({{"name", "appodeal.listener"}, {"type", "rewardedVideo"}, {"phase", "playbackEnded"}, {"data", 5}});
  // The amount of the reward travels in `data` and has to reach the answer unchanged.
  EXPECT_EQ(rig.last_answer().data, 5);
}

TEST(Avocarrot, RefreshesItsFlagThroughAnAnswerFunction) {
  AdapterRig rig;
  NetworkAdapter& avocarrot = rig.start("avocarrot");
  avocarrot.is_rewarded_video_ready_check_async();
  // The question carries the name of an answer function. The plug-in replies with an event of that
  // name, and its value becomes the flag. The call appears in this result because nothing was
  // taken since.
  EXPECT_EQ(rig.report({{"name", "avocarrot.is_video_loaded"}, {"value", true}}),
            "is_video_loaded({'callback':'avocarrot.is_video_loaded'})");
  EXPECT_TRUE(avocarrot.rewarded_video_preloaded());
}

TEST(Chartboost, AnswersAVideoLoadItselfWhenThePluginHasNone) {
  AdapterRig rig;
  // Takes away the one native call, so the plug-in is still there but can't load a video.
  rig.plugins().remove_call(maker + "chartboost", "load_video");
  NetworkAdapter& chartboost = rig.load("chartboost");
  chartboost.load_rewarded_video({});
  EXPECT_EQ(rig.take(), "SetDebugMode(false)") << "it does not listen before its init";
  chartboost.init({});
  chartboost.load_rewarded_video({});
  // No report will come for a load that was not made, so the adapter itself answers with a failure
  // to keep the caller from waiting.
  EXPECT_EQ(rig.take(), "video preload -");
}

TEST(IronSource, AnswersAVideoLoadAtOnceUnlessItHasNoPlugin) {
  AdapterRig rig;
  rig.plugins().answer(maker + "ironsource", "is_video_loaded", true);
  rig.start("ironsource").load_rewarded_video({});
  // The adapter makes no load call; it asks whether a video is there and answers at once from
  // that.
  EXPECT_EQ(rig.take(), "is_video_loaded(); video preload +");
  rig.plugins().remove(maker + "ironsource");
  rig.start("ironsource").load_rewarded_video({});
  // With the whole plug-in gone there is nobody to ask, and no answer is given either, in contrast
  // to chartboost's failure.
  EXPECT_EQ(rig.take(), "");
}

TEST(Vungle, AnswersForASilentPluginOnIos) {
  AdapterRig rig(Target::itunes);
  NetworkAdapter& vungle = rig.start("vungle");
  rig.plugins().answer(maker + "vungle", "is_video_loaded", true);
  // Throws away what came before, lets the time pass and returns just what happened meanwhile.
  const auto after = [&](Millis time) {
    rig.take();
    rig.advance(time);
    return rig.take();
  };

  vungle.load_interstitial(full_hook);
  vungle.load_rewarded_video(full_hook);
  after(5s);
  // Five seconds in, the interstitial is asked for again with another id, which also has to
  // replace the first id in the later check.
  vungle.load_interstitial({.sid = "again"});
  EXPECT_EQ(after(9900ms), "");
  // The check falls between 14.9s and 15.1s after the first loads, which is about 10s after the
  // repeated one. It asks for the video first, and the true answer becomes a successful preload.
  EXPECT_EQ(after(200ms), "is_video_loaded('S'); video preload +");
  rig.report(native("VungleEvent", "vungle", "rewardedVideo", "loaded"));
  // The interstitial's turn comes within the next 5s, with the newer id. No answer was set for its
  // question, so it counts as a failure.
  EXPECT_EQ(after(5s), "is_interstitial_loaded('again'); interstitial preload -");

  vungle.load_interstitial(full_hook);
  // A report from the plug-in, even a negative one, ends the wait. The 16s are longer than the
  // checks above took, so a timer left running would show.
  rig.report(native("VungleEvent", "vungle", "interstitial", "noads"));
  EXPECT_EQ(after(16s), "");
  vungle.load_rewarded_video(full_hook);
  // Leaving the app also ends a pending check.
  vungle.onSystemEvent({SystemEvent::Type::exit});
  EXPECT_EQ(after(16s), "");
}

TEST(Vungle, WaitsForItsPluginElsewhereUnlessATimerIsAskedFor) {
  AdapterRig rig;
  auto& vungle = rig.start<VungleAdapter>("vungle");
  vungle.load_interstitial(full_hook);
  // On Android the load starts no check by itself, so after 16s there is still just the load call.
  rig.advance(16s);
  EXPECT_EQ(rig.take(), "load_interstitial('S')");

  vungle.set_loaded_check_timer(true, Format::interstitial, "asked");
  // Asking again without a format or an id must not replace "asked" or lead to a second check.
  vungle.set_loaded_check_timer(true);
  rig.advance(9900ms);
  EXPECT_EQ(rig.take(), "");
  rig.advance(200ms);
  // The requested timer runs out between 9.9s and 10.1s, and the unanswered question again counts
  // as a failed preload.
  EXPECT_EQ(rig.take(), "is_interstitial_loaded('asked'); interstitial preload -");
}

}  // namespace
}  // namespace quillbee::lib_ads::adapters
