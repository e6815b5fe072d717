// Every network, on every layer that reaches it, against calls and translations written out by hand.
#include <fmt/format.h>

#include <map>
#include <set>

#include "lib_ads/adapters/adapter_rig.h"
#include "lib_ads/adapters/network_adapters.h"

namespace quillbee::lib_ads::adapters {
namespace {

// From "type status" to what it comes to. Every other report must come to nothing.
using Translations = std::map<std::string, std::string>;

// Each outcome is the text rig.report must return: a leading "#" part is expected only with
// analytics on, "; " separates the parts, and + or - marks success or failure. The "why" after a
// failed preload is the info field that native_event puts into every report.
const Translations usual_interstitials{
    {"interstitial loaded", "interstitial preload +"},
    {"interstitial noads", "interstitial preload - why"},
    {"interstitial opened", "#interstitial_displayed; interstitial displayed"},
    {"interstitial closed", "interstitial closed"},
    {"interstitial clicked", "#interstitial_clicked"},
};
// A failed video preload carries no "why", although the report sends one, so this row also shows
// that the reason is not passed on. An error and an abort come to the same outcome, the end of
// playback with a minus.
const Translations usual_videos{
    {"rewardedVideo loaded", "video preload +"},
    {"rewardedVideo noads", "video preload -"},
    {"rewardedVideo show_video_started", "#rewarded_displayed; video displayed"},
    {"rewardedVideo show_video_finished", "#rewarded_finished; video playback_ended +"},
    {"rewardedVideo show_video_error", "video playback_ended -"},
    {"rewardedVideo show_video_aborted", "video playback_ended -"},
    {"rewardedVideo clicked", "#rewarded_clicked"},
};
const Translations usual_banners{{"banner loaded", "banner show +"}, {"banner noads", "banner show -"}};
// An empty outcome cancels a row inherited from an earlier table. It differs from a missing row:
// the first test walks the rows, so it still sends "interstitial opened" and expects nothing back.
const Translations displayed_for_opened{{"interstitial opened", ""},
                                        {"interstitial displayed", "#interstitial_displayed; interstitial displayed"}};
// For networks that report a broken-off video as cancelled: the inherited aborted row is emptied
// so that it must stay silent, and the cancelled one takes over its outcome.
const Translations cancelled_for_aborted{{"rewardedVideo show_video_aborted", ""},
                                         {"rewardedVideo show_video_cancelled", "video playback_ended -"}};

// The later tables override the earlier.
Translations merged(std::initializer_list<Translations> tables) {
  Translations all;
  for (const Translations& table : tables) {
    // Assignment through operator[] is what lets a later table win, as insert would keep the first
    // value. For chartboost, "interstitial noads" first becomes "interstitial preload - why" and
    // then "interstitial preload -".
    for (const auto& [report, outcome] : table) all[report] = outcome;
  }
  return all;
}

// The tables from here down are built at start-up from those above. Within one source file such
// constants are initialised in order of definition, so moving one above a table that it merges
// would read an object not yet constructed.
const Translations without_banners = merged({usual_interstitials, usual_videos});
const Translations with_banners = merged({without_banners, usual_banners});
// Shared by the mobile and Windows rows of admob, which differ in their calls but not in their
// reports. Only these rows expect anything of native_ad reports.
const Translations admob_translations = merged({with_banners,
                                                {{"native_ad loaded", "native_ad preload +"},
                                                 {"native_ad noads", "native_ad preload - why"},
                                                 {"native_ad opened", "native_ad displayed"},
                                                 {"native_ad closed", "native_ad closed"}}});
// Replaces the usual outcome, which ends in "why", with one that has no reason.
const Translations chartboost_translations =
    merged({without_banners, {{"interstitial noads", "interstitial preload -"}}});
// The end of an interstitial and a click on it arrive under show_interstitial_ statuses here, so
// the plain "closed" and "clicked" rows are emptied. An error while showing also counts as closed,
// and a click on a rewarded video comes to nothing.
const Translations fyber_translations = merged({with_banners,
                                                displayed_for_opened,
                                                {{"interstitial closed", ""},
                                                 {"interstitial clicked", ""},
                                                 {"interstitial show_interstitial_closed", "interstitial closed"},
                                                 {"interstitial show_interstitial_error", "interstitial closed"},
                                                 {"interstitial show_interstitial_clicked", "#interstitial_clicked"},
                                                 {"rewardedVideo clicked", ""}}});

// A unit without a `load` must not be offered.
struct UnitCalls {
  // Holds whatever the rig records while loading, which need not be a plugin call. The Windows
  // chartboost row has just "video preload -" for its rewarded video: the load fails at once
  // without asking the plugin.
  const char* load = nullptr;
  // What showing does while nothing is loaded. An empty text means that it must make no call, as
  // for the rewarded video of mytarget.
  const char* show_unready = "";
  const char* show_ready = nullptr;  // when it differs
};

// The defaults for show and hide count only when `load` is set, so a network without banners need
// not clear them. Giving `load` alone, as inmobi does, keeps both.
struct BannerCalls {
  const char* load = nullptr;
  const char* show = "show_banner()";
  const char* hide = "hide_banner()";
  // Null means that the adapter must not offer the operation at all, even when it has the other
  // three.
  const char* destroy = nullptr;
};

// The rows fill this by designated initialisers, which must follow the order of these fields; a
// field left out takes its default. The nested call structs are often filled by position, so
// reordering their members would silently shift the texts.
struct Network {
  // Not unique among the rows: a network whose calls differ between targets has several, such as
  // the three of fyber.
  std::string key;
  // Must not be empty, since the second test and the test's name both take the first target. Rows
  // with the same key need different first targets, or their test names would clash.
  std::vector<Target> targets;
  std::string plugin;  // when it is not the maker's, named after the key
  // Sent as the "name" of each report. A report with the right provider but another name must be
  // ignored.
  std::string event;
  // Left empty, as in the Windows rows of admob and chartboost, it demands that making and
  // initialising the adapter cause no recorded call.
  std::string start;  // from the adapter's making to the end of its first `init`
  UnitCalls interstitial;
  UnitCalls skippable;
  UnitCalls rewarded;
  BannerCalls banner;
  // A plain pointer, so that null can differ from an empty text. Empty, the default, means that
  // the handler exists but makes no calls on any of the four events; null means that there must be
  // no handler.
  const char* system = "";  // start, suspend, resume and exit; null when the adapter does not hear them
  Translations translations;
};

// The order matters: the first target names the test and is the one on which the translations are
// checked. With play in front, those checks expect the analytics parts too.
const std::vector android{Target::play, Target::amazon, Target::huawei};
const std::vector mobile{Target::play, Target::amazon, Target::huawei, Target::itunes};

// The show texts record the query as well as the show, in call order. While the query answers
// false only the query may appear; once it answers true the show must follow it.
const UnitCalls checked_interstitial{"load_interstitial('P')", "is_interstitial_loaded()",
                                     "is_interstitial_loaded(); show_interstitial()"};
const UnitCalls checked_video_by_pid{"load_video('P')", "is_video_loaded()", "is_video_loaded(); show_video()"};
const UnitCalls checked_video{"load_video()", "is_video_loaded()", "is_video_loaded(); show_video()"};
// Unlike the checked_video pair, the query and the show here repeat the id given to the load, so a
// call that drops the id fails the comparison.
const UnitCalls video_of_pid{"load_video('P')", "is_video_loaded('P')", "is_video_loaded('P'); show_video('P')"};
const UnitCalls video_of_sid{"load_video('S')", "is_video_loaded('S')", "is_video_loaded('S'); show_video('S')"};

// The two rows differ only in their targets and in whether set_test_mode follows init straight
// away. In both, an "init success" report must cause that call, so an outcome can be a plugin call
// as well as a hook's message.
Network adcolony(std::vector<Target> targets, std::string start) {
  return {.key = "adcolony",
          .targets = std::move(targets),
          .event = "AdColonyEvent",
          .start = std::move(start),
          .interstitial = {"load_interstitial('S','P')", "show_interstitial()"},
          .rewarded = {"load_video('S','P')", "is_video_loaded()", "is_video_loaded(); show_video('S')"},
          .translations = merged({without_banners, {{"init success", "set_test_mode(true)"}}})};
}

// For targets where everything goes through a single function, Fyber, whose first argument is the
// command. The reports are the same as in the android row, so both use one translation table.
Network fyber_library(Target target, std::string library) {
  return {.key = "fyber",
          .targets = {target},
          .plugin = std::move(library),
          .event = "FyberEvent",
          .start = "Fyber('init','P','S')",
          .interstitial = {"Fyber('load_interstitial')", "Fyber('show_interstitial')"},
          .rewarded = {"Fyber('load_video')", "Fyber('show_video')"},
          .banner = {"Fyber('create_banner','top','portrait')", "Fyber('show_banner')", "Fyber('hide_banner')",
                     "Fyber('destroy_banner')"},
          .system = "Fyber('destroy_banner')",
          .translations = fyber_translations};
}

// Each row yields one run of both parameterised tests, and all its targets must make the same
// calls; where they differ, split the row. The last test also takes these targets as the full list
// of where a key has a layer, so a target missing here makes that test fail on each target it
// visits.
const std::vector<Network> networks{
    adcolony(android, "SetDebugMode(false); init('P',['S'],false,true); set_test_mode(true)"),
    adcolony({Target::itunes}, "SetDebugMode(false); init('P',['S'],false,true)"),
    {.key = "admob",
     .targets = mobile,
     .event = "AdmobEvent",
     .start = "SetDebugMode(false); init('S',false,true); set_test_devices([])",
     .interstitial = checked_interstitial,
     .rewarded = checked_video_by_pid,
     .banner = {.load = "load_banner('P',true,true,false,'top','portrait','CALCULATED',320.0,50.0,0)",
                .destroy = "destroy_banner()"},
     .system = "is_video_loaded()",
     .translations = admob_translations},
    {.key = "admob",
     .targets = {Target::windows},
     .plugin = "lib_tivoro_win",
     .event = "AdmobEvent",
     .interstitial = {"Admob('load_interstitial','P','test','child_directed',null)",
                      "Admob('isLoaded',null,null,null,null,{'callback':'admob.isLoaded'})"},
     .rewarded = {"Admob('load_video','P','test','child_directed',null)", "", "Admob('show_video')"},
     .banner = {"Admob('load_banner','P','test','child_directed',null,null,'top')", "Admob('show_banner')",
                "Admob('hide_banner')", "Admob('hide_banner')"},
     .system = "Admob('on_pause'); Admob('on_resume'); "
               "Admob('isVideoLoaded',null,null,null,null,{'callback':'admob.isVideoLoaded'}); Admob('on_destroy')",
     .translations = admob_translations},
    {.key = "applovin",
     .targets = mobile,
     .event = "ApplovinEvent",
     .start = "SetDebugMode(false); init(false,true); set_test_mode(true)",
     .interstitial = {"load_interstitial('S')", "show_interstitial('S')"},
     .rewarded = video_of_sid,
     .system = nullptr,
     .translations = merged({without_banners, displayed_for_opened, cancelled_for_aborted})},
    {.key = "appodeal",
     .targets = {Target::play, Target::amazon, Target::huawei, Target::itunes, Target::windows, Target::sorvanti},
     .plugin = "plugin.appodeal",
     .event = "appodeal.listener",
     .start = "init({'callback':'appodeal.listener'},{'app_key':'P','auto_cache':true,'test_mode':true})",
     .interstitial = {"is_loaded('interstitial'); interstitial preload -", "is_loaded('interstitial')",
                      "is_loaded('interstitial'); show('interstitial')"},
     .rewarded = {"is_loaded('rewardedVideo'); video preload -", "is_loaded('rewardedVideo')",
                  "is_loaded('rewardedVideo'); show('rewardedVideo')"},
     .banner = {"is_loaded('banner',{'yAlign':'top'}); banner show -", "is_loaded('banner')", "hide('banner')"},
     .system = nullptr,
     .translations = {{"interstitial displayed", "#interstitial_displayed; interstitial displayed"},
                      {"interstitial closed", "interstitial closed"},
                      {"interstitial clicked", "#interstitial_clicked"},
                      {"rewardedVideo playbackBegan", "#rewarded_displayed; video displayed"},
                      {"rewardedVideo playbackEnded", "#rewarded_finished; video playback_ended +"},
                      {"rewardedVideo clicked", "#rewarded_clicked"}}},
    {.key = "avocarrot",
     .targets = android,
     .event = "AvocarrotEvent",
     .start = "SetDebugMode(false); init(true)",
     .interstitial = {"load_interstitial('P')", "is_interstitial_ready()",
                      "is_interstitial_ready(); show_interstitial()"},
     .rewarded = {"load_video('P')", "is_video_ready()", "is_video_ready(); show_video()"},
     .banner = {"load_banner('P','top','small')"},
     .translations = merged({with_banners, displayed_for_opened, {{"rewardedVideo show_video_error", ""}}})},
    {.key = "chartboost",
     .targets = mobile,
     .event = "ChartboostEvent",
     .start = "SetDebugMode(false); init('P','S')",
     .interstitial = {"load()", "isLoaded()", "isLoaded(); show()"},
     .rewarded = checked_video,
     .translations = chartboost_translations},
    {.key = "chartboost",
     .targets = {Target::windows},
     .plugin = "lib_tivoro_win",
     .event = "ChartboostEvent",
     .interstitial = {"Chartboost('load')", "Chartboost('isLoaded')", "Chartboost('isLoaded'); Chartboost('show')"},
     .rewarded = {"video preload -"},
     .system = "Chartboost('on_pause'); Chartboost('on_resume'); Chartboost('destroy')",
     .translations = chartboost_translations},
    {.key = "fyber",
     .targets = android,
     .event = "FyberEvent",
     .start = "SetDebugMode(false); init('P','S')",
     .interstitial = {"load_interstitial()", "show_interstitial()"},
     .rewarded = {"load_video()", "show_video()"},
     .banner = {.load = "load_banner('top','portrait')", .destroy = "destroy_banner()"},
     .system = "destroy_banner()",
     .translations = fyber_translations},
    fyber_library(Target::itunes, "tivoroLib"),
    fyber_library(Target::windows, "lib_tivoro_win"),
    {.key = "huawei",
     .targets = android,
     .plugin = "plugin.tivoro.huawei.ads",
     .event = "HuaweiAdsEvent",
     .start = "SetDebugMode(false); init(false,true)",
     .interstitial = checked_interstitial,
     .rewarded = checked_video_by_pid,
     .system = nullptr,
     .translations = merged({without_banners, displayed_for_opened, cancelled_for_aborted})},
    {.key = "inmobi",
     .targets = mobile,
     .event = "InMobiEvent",
     .start = "SetDebugMode(false); init('ACCOUNT',false,1,true)",
     .interstitial = {"load_interstitial('P')", "show_interstitial('P')"},
     .rewarded = video_of_pid,
     .banner = {"load_banner('P','top')"},
     .translations = with_banners},
    {.key = "ironsource",
     .targets = mobile,
     .event = "IronsourceEvent",
     .start = "SetDebugMode(false,false); init('P',false,true,false,true)",
     .interstitial = {"load_interstitial()", "is_interstitial_loaded()",
                      "is_interstitial_loaded(); show_interstitial('S')"},
     .rewarded = {"is_video_loaded(); video preload -", "is_video_loaded()", "is_video_loaded(); show_video('S')"},
     .translations = merged({without_banners,
                             {{"rewardedVideo loaded", ""},
                              {"rewardedVideo noads", ""},
                              {"rewardedVideo show_video_started", ""},
                              {"rewardedVideo opened", "#rewarded_displayed; video displayed"},
                              {"rewardedVideo closed", "video closed"}}})},
    {.key = "kidoz",
     .targets = mobile,
     .event = "KidozEvent",
     .start = "SetDebugMode(false); init('P','S')",
     .interstitial = {"load_interstitial()", "show_interstitial()"},
     .rewarded = checked_video,
     .system = nullptr,
     .translations = {{"interstitial loaded", "interstitial preload +"},
                      {"interstitial failed", "interstitial preload -"},
                      {"interstitial displayed", "#interstitial_displayed; interstitial displayed"},
                      {"interstitial closed", "interstitial closed"},
                      {"banner loaded", "banner show +"},
                      {"banner failed", "banner show -"},
                      {"panelView loaded", "panel preload +"},
                      {"panelView failed", "panel preload -"},
                      {"panelView displayed", "panel displayed"},
                      {"panelView closed", "panel closed"},
                      {"rewardedVideo loaded", "video preload +"},
                      {"rewardedVideo failed", "video preload -"},
                      {"rewardedVideo displayed", "#rewarded_displayed; video displayed"},
                      {"rewardedVideo reward", "#rewarded_finished; video playback_ended +"},
                      {"rewardedVideo closed", "video closed"}}},
    {.key = "mobvista",
     .targets = mobile,
     .event = "MobvistaEvent",
     .start = "SetDebugMode(false); init('P','KEY',false,true)",
     .interstitial = {"load_interstitial('S')", "show_interstitial()"},
     .skippable = {"load_skippable_video('S')", "show_skippable_video()"},
     .rewarded = {"load_video('S')", "is_video_loaded('S')", "is_video_loaded('S'); show_video('T','S')"},
     .translations = without_banners},
    {.key = "mytarget",
     .targets = mobile,
     .event = "MyTargetEvent",
     .start = "SetDebugMode(false); init(false,true)",
     .interstitial = {"load_interstitial('S')", "show_interstitial()"},
     .rewarded = {"load_video('S')", "", "show_video()"},
     .banner = {"load_banner('S','top')"},
     .translations = with_banners},
    {.key = "onemobile",
     .targets = android,
     .event = "OnemobileEvent",
     .start = "SetDebugMode(false); init('P')",
     .interstitial = {"load_interstitial('P','S')", "show_interstitial()"},
     .banner = {"load_banner('P','S','top','small')"},
     .translations = merged({usual_interstitials, usual_banners})},
    {.key = "smaato",
     .targets = android,
     .event = "SmaatoEvent",
     .start = "SetDebugMode(false); init('P')",
     .interstitial = {"load_interstitial('P','S')", "show_interstitial()"},
     .skippable = {"load_skippable_video('P','S')", "show_skippable_video()"},
     .rewarded = {"load_video('P','S')", "", "show_video()"},
     .banner = {"load_banner('P','S','top','small')"},
     .translations = with_banners},
    {.key = "startapp",
     .targets = android,
     .event = "StartAppEvent",
     .start = "SetDebugMode(false); init('P')",
     .interstitial = {"load_interstitial()", "show_interstitial()"},
     .rewarded = checked_video,
     .banner = {"load_banner('top')"},
     .translations = with_banners},
    {.key = "superawesome",
     .targets = mobile,
     .event = "SuperawesomeEvent",
     .start = "SetDebugMode(false); init(); set_test_mode(true)",
     .interstitial = {"load_interstitial('P')", "show_interstitial('P')"},
     .skippable = {"load_skippable_video('P')", "show_skippable_video('P')"},
     .rewarded = video_of_pid,
     .system = nullptr,
     .translations = merged({without_banners,
                             displayed_for_opened,
                             {{"rewardedVideo show_video_aborted", ""}, {"rewardedVideo closed", "video closed"}}})},
    {.key = "unityads",
     .targets = mobile,
     .event = "UnityAdsEvent",
     .start = "SetDebugMode(false,false); init('P',true,false,true)",
     .skippable = {"load_skippable_video('S')", "is_skippable_video_loaded('S')",
                   "is_skippable_video_loaded('S'); show_skippable_video('S')"},
     .rewarded = video_of_sid,
     .system = nullptr,
     .translations = merged({usual_videos,
                             {{"rewardedVideo show_video_error", ""},
                              {"rewardedVideo clicked", ""},
                              {"interstitial loaded", "interstitial preload +"},
                              {"interstitial noads", "interstitial preload -"},
                              {"interstitial displayed", "#interstitial_displayed; interstitial displayed"},
                              {"interstitial finished", "interstitial closed"}}})},
    {.key = "vungle",
     .targets = mobile,
     .event = "VungleEvent",
     .start = "SetDebugMode(false); init('P','S',false,true,true,true)",
     .interstitial = {"load_interstitial('S')", "show_interstitial('S')"},
     .rewarded = video_of_sid,
     .translations = without_banners},
};

// The parameter is an index into `networks` and not the row itself, which lets the suite be made
// from a plain range and the name function look the row up again.
class NetworkTest : public testing::TestWithParam<size_t> {
 protected:
  // Must stay above `plugin`, whose initialiser reads it: members are initialised in order of
  // declaration.
  const Network& network = networks[GetParam()];
  // The key "vungle" with no plugin of its own gives "plugin.tivoro.lib_ads.vungle", while a row
  // that names one is taken as it stands.
  const std::string plugin = network.plugin.empty() ? "plugin.tivoro.lib_ads." + network.key : network.plugin;

  // Builds a report as the row's plugin would send it. The info is always there, so a row whose
  // outcome lacks "why" proves that the adapter leaves it out.
  Json native_event(const std::string& type, const std::string& status) const {
    return {{"name", network.event},
            {"provider", network.key},
            {"type", type},
            {network.key == "appodeal" ? "phase" : "status", status},
            {"info", "why"}};
  }

  // Sets readiness in both ways that an adapter may learn it: by asking the plugin and by hearing
  // a report. Rows such as mytarget and smaato show no query in their calls, so for their rewarded
  // videos only the report can make the difference.
  void set_loaded(AdapterRig& rig, bool loaded) const {
    // A network that asks by a new name needs it added here, or its ready case gets no prepared
    // answer. "Chartboost" is in the list because on Windows the query is a command to that one
    // function, as in Chartboost('isLoaded').
    for (const char* query : {"is_interstitial_loaded", "is_interstitial_ready", "is_skippable_video_loaded",
                              "is_video_loaded", "is_video_ready", "is_loaded", "isLoaded", "Chartboost"}) {
      rig.plugins().answer(plugin, query, loaded);
    }
    // The returned outcome is dropped on purpose, since the translation checks cover it. What
    // matters is the state that the report leaves in the adapter.
    rig.report(native_event("rewardedVideo", loaded ? "loaded" : "noads"));
  }

  // Takes a unit through load, show while not ready, and show when ready. Each take() is compared
  // with just the calls made since the one before, so it has to follow each step directly.
  void drive_unit(AdapterRig& rig, const UnitCalls& expected, const AdAdapter::Operation& load,
                  const AdAdapter::Operation& show) const {
    // A failed ASSERT leaves only this helper and the test goes on with the next unit. It also
    // keeps a null expectation from reaching the text comparisons below.
    ASSERT_EQ(static_cast<bool>(load), expected.load != nullptr);
    ASSERT_EQ(static_cast<bool>(show), expected.load != nullptr);
    if (!load) return;

    // Not ready comes first because some loads ask straight away. With the answer false,
    // ironsource must give "is_video_loaded(); video preload -".
    set_loaded(rig, false);
    load(full_hook);
    EXPECT_EQ(rig.take(), expected.load);
    show(full_hook);
    EXPECT_EQ(rig.take(), expected.show_unready);
    set_loaded(rig, true);
    show(full_hook);
    // Without a `show_ready` the same calls are expected again: adcolony's interstitial makes
    // show_interstitial() both times, whereas its video goes from the query alone to the query
    // followed by show_video('S').
    EXPECT_EQ(rig.take(), expected.show_ready ? expected.show_ready : expected.show_unready);
  }

  // Checks the four banner operations in the not-ready state only, which is why appodeal's show is
  // expected to stop after is_loaded('banner').
  void drive_banner(AdapterRig& rig, const NetworkAdapter& adapter) const {
    const auto expect = [&](const AdAdapter::Operation& operation, const char* calls) {
      // An operation must exist exactly when the network has banners and the row gives calls for
      // it. The ASSERT returns from the lambda alone, so the remaining operations are still
      // checked.
      ASSERT_EQ(static_cast<bool>(operation), network.banner.load && calls);
      if (!operation) return;
      operation(full_hook);
      EXPECT_EQ(rig.take(), calls);
    };
    set_loaded(rig, false);
    expect(adapter.load_banner, network.banner.load);
    expect(adapter.show_banner, network.banner.show);
    expect(adapter.hide_banner, network.banner.hide);
    expect(adapter.destroy_banner, network.banner.destroy);
  }

  void drive_system_events(AdapterRig& rig, const AdAdapter& adapter) const {
    ASSERT_EQ(static_cast<bool>(adapter.onSystemEvent), network.system != nullptr);
    if (!adapter.onSystemEvent) return;
    using enum SystemEvent::Type;
    // All four events are sent before the calls are taken, so the expected text is their joint
    // record in this order. Windows chartboost lists three calls, so at least one event must pass
    // without any.
    for (const auto type : {start, suspend, resume, exit}) adapter.onSystemEvent({type});
    EXPECT_EQ(rig.take(), network.system);
  }

  // Sends one report and compares what came of it with the row's table, treating an unlisted
  // report as one that must come to nothing.
  void expect_translation(AdapterRig& rig, const std::string& type, const std::string& status,
                          bool with_analytics) const {
    // An empty status gives a key such as "banner " with a trailing space, which no table holds,
    // so silence is expected.
    const auto row = network.translations.find(type + " " + status);
    std::string expected = row == network.translations.end() ? "" : row->second;
    // Without analytics the leading "#" part goes, with its separator: "#interstitial_displayed;
    // interstitial displayed" has "; " at 23, so 25 characters are erased and "interstitial
    // displayed" remains. For "#interstitial_clicked" nothing is found; min turns npos into the
    // length, 21, and the whole text is erased. Adding 2 to npos itself would wrap to 1 and remove
    // just the "#". Only one such part, at the front, is handled.
    if (!with_analytics && expected.starts_with('#'))
      expected.erase(0, std::min(expected.find("; "), expected.size()) + 2);
    EXPECT_EQ(rig.report(native_event(type, status)), expected) << type << " " << status;
  }
};

TEST_P(NetworkTest, MakesItsCallsOnEveryTargetThatItServes) {
  for (const Target target : network.targets) {
    SCOPED_TRACE(to_string(target));
    // A fresh rig for each target keeps recorded calls and loaded states from carrying over.
    // Analytics is not started here, hence the false passed to expect_translation.
    AdapterRig rig(target);
    NetworkAdapter& adapter = rig.load(network.key);
    adapter.init(full_params);
    // The second init must be ignored: the start text is compared after both, so any further call
    // would show up in it, and no expected call contains "later".
    adapter.init({.pid = "later", .sid = "later"});
    EXPECT_EQ(rig.take(), network.start);

    drive_unit(rig, network.interstitial, adapter.load_interstitial, adapter.show_interstitial);
    // Plain load_video and show_video belong to the skippable unit; rewarded videos have
    // operations of their own.
    drive_unit(rig, network.skippable, adapter.load_video, adapter.show_video);
    drive_unit(rig, network.rewarded, adapter.load_rewarded_video, adapter.show_rewarded_video);
    drive_banner(rig, adapter);
    for (const auto& [report, outcome] : network.translations) {
      // Splits the row's key at its first space, which works because no type contains one:
      // "rewardedVideo closed" becomes the type "rewardedVideo" and the status "closed".
      expect_translation(rig, report.substr(0, report.find(' ')), report.substr(report.find(' ') + 1), false);
    }
    drive_system_events(rig, adapter);
    EXPECT_EQ(rig.last_plugin(), plugin);
    // No adapter may offer panel operations, not even kidoz, whose table does translate panelView
    // reports.
    EXPECT_FALSE(adapter.load_panel || adapter.show_panel || adapter.hide_panel);
  }
}

// Crosses 7 types with 22 statuses, so each network gets 154 reports, most of them ones it must
// ignore. Only the first target is used, as the first test has already sent the listed reports on
// all of them.
TEST_P(NetworkTest, TranslatesItsOwnReportsAndNoOthers) {
  const Target target = network.targets.front();
  AdapterRig rig(target);
  rig.start_analytics();
  rig.start(network.key);

  for (const char* type : {"interstitial", "rewardedVideo", "banner", "panelView", "native_ad", "init", "video"}) {
    // A status that is new to some table belongs here too. Otherwise it is tried only with the
    // type it is listed under, and never shown to be ignored with the others.
    for (const char* status : {"loaded",
                               "noads",
                               "failed",
                               "opened",
                               "displayed",
                               "closed",
                               "finished",
                               "clicked",
                               "reward",
                               "success",
                               "init",
                               "",
                               "show_video_started",
                               "show_video_finished",
                               "show_video_error",
                               "show_video_aborted",
                               "show_video_cancelled",
                               "show_interstitial_closed",
                               "show_interstitial_error",
                               "show_interstitial_clicked",
                               "playbackBegan",
                               "playbackEnded"}) {
      // Analytics was started above, yet the "#" parts are expected on play alone. The rows that
      // begin with itunes or windows must leave them out even so.
      expect_translation(rig, type, status, target == Target::play);
    }
  }

  // Picks the status that closes an interstitial in this network's own table, so that the checks
  // below start from a report known to have an effect.
  Json closed = native_event("interstitial", network.key == "unityads" ? "finished"
                                             : network.key == "fyber"  ? "show_interstitial_closed"
                                                                       : "closed");
  rig.report(closed);
  // The hook's answer must carry the native report whole and unchanged.
  EXPECT_EQ(rig.last_answer()._event, closed);
  closed["provider"] = "another";
  // With a foreign provider but the right event name, most networks must stay silent. kidoz and
  // appodeal are expected to go by the name and still react.
  EXPECT_EQ(rig.report(closed), network.key == "kidoz" || network.key == "appodeal" ? "interstitial closed" : "");
  // Puts the provider right again so that only the name is wrong, which silences every network,
  // those two included.
  closed.update({{"name", "AnotherEvent"}, {"provider", network.key}});
  EXPECT_EQ(rig.report(closed), "");
  // A number and an array in place of texts must be passed over without an outcome. For appodeal
  // the "phase" field is missing here as well.
  EXPECT_EQ(rig.report({{"name", network.event}, {"provider", network.key}, {"type", 3}, {"status", Json::array()}}),
            "");
}

// The range excludes its end, so the indices fit `networks` exactly. Names join the key and the
// first target, and the framework demands that they be unique.
INSTANTIATE_TEST_SUITE_P(Adapters, NetworkTest, testing::Range<size_t>(0, networks.size()), [](const auto& row) {
  return networks[row.param].key + "_" + to_string(networks[row.param].targets.front());
});

// Checks the opposite of the first test: a key must get a layer on the targets that its rows list
// and on no others.
TEST(Networks, ReachNoLayerOnTheOtherTargets) {
  std::set<std::pair<std::string, Target>> served;
  for (const Network& network : networks) {
    for (const Target target : network.targets) served.emplace(network.key, target);
  }
  // The table above has 19 different keys in its 24 rows. A newly registered network fails here
  // until this count is raised, a reminder to give it a row as well.
  ASSERT_EQ(network_adapters().size(), 19);

  // amazon and huawei are left out; each row that serves them serves play too, and the first test
  // loads its adapters on both.
  for (const Target target : {Target::play, Target::itunes, Target::windows, Target::sorvanti}) {
    AdapterRig rig(target);
    for (const bool native : {true, false}) {
      // Must be set before load, which is where the layer is chosen. The same rig loads each key
      // again under the second value.
      rig.settings().nativeEnterprise = native;
      for (const auto& [key, factory] : network_adapters()) {
        // Apart from appodeal, and everything on Windows, a layer also requires nativeEnterprise.
        // With it off, vungle on play must have none, while admob on windows and appodeal on play
        // keep theirs.
        const bool needs_native = key != "appodeal" && target != Target::windows;
        EXPECT_EQ(static_cast<bool>(rig.load(key).layer()), served.contains({key, target}) && (native || !needs_native))
            << key << " on " << to_string(target) << ", nativeEnterprise " << native;
      }
    }
  }
}

}  // namespace
}  // namespace quillbee::lib_ads::adapters
