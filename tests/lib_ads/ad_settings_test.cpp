/*
 * Checks how an ad settings record becomes a plan of hooks and providers. A record is first
 * validated for the app and store, then read into settings, and finally parsed against an
 * admission that says which provider modules and ad units are available. The tests build small
 * records from hooks, change one thing and look at the hooks that survive or at the ids each
 * provider would start with. Since records mix numbers, texts and flags freely, much of the
 * checking is about types.
 */
#include "lib_ads/lib_ads_settings.h"
#include "lib_ads/mediation_run.h"

namespace quillbee::lib_ads {
namespace {

const AppInStore play{"quillbee4", "play"};

Admission everything() {
  return {.provider_modules = {"tivoro", "admob", "adcolony", "appodeal", "mobvista", "superawesome", "chartboost"},
          .showAds = true};
}

// Keeps the order and any repeats, so a comparison also covers the sequence of the hooks.
Strings providers_of(const std::vector<Hook>& hooks) {
  Strings keys;
  for (const Hook& each : hooks) keys.push_back(each.p);
  return keys;
}

TEST(AdSettings, TheBuiltInOnesLeaveWhatEachStoreCarries) {
  // Runs the built-in settings through the whole path for one store, with the modules which that
  // store's configuration carries.
  const auto survivors = [](const std::string& store) {
    const AdSettings settings(Json::parse(lib_ads_settings), {"quillbee4", store});
    return providers_of(parse_settings(settings, {provider_modules("config", store), true}).hooks);
  };
  EXPECT_THAT(survivors("play"), ElementsAre("adcolony", "admob", "ironsource"));
  EXPECT_THAT(survivors("amazon"), ElementsAre("adcolony", "admob"));
  EXPECT_THAT(survivors("itunes"), IsEmpty());
}

TEST(AdSettings, ARecordMustBeOursAndComplete) {
  Json valid = settings_with({hook("admob", "", "interstitial", {{"pr", "2"}})});
  // Each pair replaces one value, addressed by a JSON pointer; the empty pointer replaces the
  // whole record.
  for (const auto& [where, value] : std::vector<std::pair<std::string, Json>>{{"", nullptr},
                                                                              {"", Json::array()},
                                                                              {"/a", "other"},
                                                                              {"/s", "play"},
                                                                              {"/s/play", nullptr},
                                                                              {"/s/play", Json::object()},
                                                                              {"/s/play/0", 7},
                                                                              {"/s/play/0/p", nullptr},
                                                                              {"/s/play/0/pid", false},
                                                                              {"/s/play/0/ty", nullptr},
                                                                              {"/s/play/0/pr", nullptr},
                                                                              {"/s/play/0/pr", "first"},
                                                                              {"/s/play/0/pr", "nan"}}) {
    // A fresh copy for each case, since validation may write to its argument and the damage must
    // not add up.
    Json record = valid;
    record[Json::json_pointer(where)] = value;
    EXPECT_FALSE(validate_settings(record, play)) << where << " = " << value;
  }
  EXPECT_TRUE(validate_settings(valid, play));
  // Validation has turned the text "2" into a number in the record itself, so later code can rely
  // on a numeric `pr`.
  EXPECT_EQ(valid["s"]["play"][0]["pr"], 2);
}

TEST(AdSettings, NumbersAndTextsAreReadAlike) {
  // Passed on as JSON inside a text. Its keys fill gaps in the hook, so the cap of 9 loses against
  // the hook's own "2".
  const Json par{{"fpe", 1},      {"mid", 3},           {"cap", 9},
                 {"tid", "late"}, {"yAlign", "bottom"}, {"shop", {{"shows_per_day", "2"}}}};
  const AdSettings settings(
      settings_with({hook("admob", "A", "banner",
                          {{"pr", 5}, {"v", 7}, {"s", "1"}, {"cap", "2"}, {"yAlign", false}, {"par", par.dump()}}),
                     hook("admob", "B", "banner", {{"pr", 1}, {"v", "8"}, {"par", "[oops"}})},
                    {{"h", " a , b c,,"}, {"eu", 1}, {"uh", 0.5}, {"tba", "-3"}}),
      play);
  EXPECT_EQ(settings.version, "7");
  EXPECT_TRUE(settings.is_eu);
  // Half an hour from 0.5, while the negative time between ads is replaced by 60s.
  EXPECT_EQ(settings.refresh_interval, 30min);
  EXPECT_EQ(settings.min_time_between_ads, 60s);
  // Spaces go even from inside a name, and empty parts between commas are dropped: " a , b c,,"
  // leaves "a" and "bc".
  EXPECT_THAT(settings.hook_names, ElementsAre("a", "bc"));

  const Plan plan = parse_settings(settings, everything());
  const Hook& first = plan.hooks.at(0);
  EXPECT_TRUE(first.s && first.fpe && first.mid);
  EXPECT_EQ(first.cap, 2) << "`par` adds keys and replaces none";
  // The hook's own `yAlign` is false, which counts as not given, so the value from `par` applies.
  EXPECT_EQ(first.yAlign, "bottom");
  EXPECT_EQ(first.view_limits.at("shop").shows_per_day, 2);
  // A `tid` that comes from `par` does not reach the ids with which the provider starts.
  EXPECT_EQ(plan.providers.at(0).init_params.tid, std::nullopt);
}

TEST(AdSettings, NoValueOfAnyTypeThrows) {
  const Json valid = settings_with({hook("chartboost", "A"), hook("adcolony", "B")});
  // Among the values are a number too large for any integer type, a text whose number exceeds a
  // double, and a text that is itself JSON and so gets unpacked when it stands in `par`.
  for (const Json& value :
       Json::parse(R"([null, true, false, -1, 1e308, "", "1e999", "{\"p\":[]}", [], [[1]], {"shows_per_day": {}}])")) {
    for (const char* key : {"a", "uh", "h", "tba", "eu", "s", "p", "pid", "sid", "tid", "pr", "v", "par", "ty", "cap",
                            "fpe", "mid", "banner_width"}) {
      Json outer = valid;
      Json inner = valid;
      // The chain puts the value at the top level of one record and into both hooks of the other,
      // so each level is tried with the rest intact.
      outer[key] = inner["s"]["play"][0][key] = inner["s"]["play"][1][key] = value;
      EXPECT_NO_THROW(parse_settings({outer, play}, everything())) << key << " = " << value;
      EXPECT_NO_THROW(parse_settings({inner, play}, everything())) << key << " = " << value;
    }
  }
}

TEST(AdSettings, RemapsGiveTheSameHooksAtEveryApplication) {
  const AdSettings settings(
      settings_with({hook("mobvista", "old"), hook("mobvista3", "A"), hook("superawesome", "old"),
                     hook("superawesome2", "B"), hook("chartboost", "C", "interstitial", {{"tid", "xp"}}),
                     hook("chartboost", "D", "interstitial", {{"tid", ""}})}),
      play);
  // Parsing twice from the same settings shows that the renaming doesn't write back into them.
  for (int application = 0; application < 2; ++application) {
    const Plan plan = parse_settings(settings, everything());
    // The numbered entries take over the plain names and the "old" ones disappear. A chartboost
    // hook with a `tid` becomes a tivoro one; an empty `tid` leaves it as it is.
    ASSERT_THAT(providers_of(plan.hooks), ElementsAre("mobvista", "superawesome", "tivoro", "chartboost"));
    // All three ids come from the `tid`, and the hook's own "C" is not used.
    EXPECT_EQ(plan.providers[2].init_params, (InitParams{"xp", "xp", "xp"}));
  }
}

TEST(AdSettings, HooksOfUnitsThatAreOffAreDropped) {
  const auto kept = [](const Admission& admission, const Json& names) {
    const Json record = settings_with(
        {hook("admob", "I"), hook("admob", "S", "interstitial_video"), hook("admob", "R", "rewarded_video"),
         hook("admob", "B", "banner"), hook("admob", "P", "panel"), hook("admob", "N", "native")},
        {{"h", names}});
    // Each pid is a single letter, so the joined text tells which hooks are left and in what
    // order.
    std::string ids;
    for (const Hook& each : parse_settings({record, play}, admission).hooks) ids += *each.pid;
    return ids;
  };
  const NameSet admob{"admob"};
  EXPECT_EQ(kept({admob, true}, "x"), "ISRBPN");
  // The list holds no name once blanks are dropped, and both kinds of interstitial go with it.
  EXPECT_EQ(kept({admob, true}, " , "), "RBPN");
  EXPECT_EQ(kept({.provider_modules = admob, .showAds = true, .banners_disabled = true}, "x"), "ISRPN");
  // With `showAds` left off, rewarded videos can still be admitted by their own switch.
  EXPECT_EQ(kept({.provider_modules = admob, .show_rewarded = true}, "x"), "R");
  // An unknown configuration carries no provider, so nothing is left.
  EXPECT_EQ(kept({provider_modules("unheard of", "play"), true}, "x"), "");
}

TEST(AdSettings, EachNetworkStartsWithTheIdsThatItNeeds) {
  const Json record = settings_with(
      {hook("admob", "1", "banner"), hook("admob", "2"), hook("admob", "3", "rewarded_video"),
       hook("adcolony", "4", "interstitial", {{"sid", "a"}}), hook("adcolony", "5", "rewarded_video", {{"sid", "b"}}),
       hook("appodeal", "6", "banner"), hook("appodeal", "7", "rewarded_video")});
  const auto providers = parse_settings({record, play}, everything()).providers;
  ASSERT_EQ(providers.size(), 3U);
  // The interstitial's id wins over the banner's "1", although the banner is listed first.
  EXPECT_EQ(providers[0].init_params, (InitParams{.pid = "2"}));
  // One pid is enough here, but the sids of both hooks are collected, as the network has to know
  // them at its start.
  EXPECT_EQ(providers[1].init_params, (InitParams{.pid = "4", .sid_list = Strings{"a", "b"}}));
  // Needs no list of ids; the types of its hooks are gathered instead.
  EXPECT_EQ(providers[2].init_params, (InitParams{.pid = "6", .types = {HookType::banner, HookType::rewarded_video}}));
}

}  // namespace
}  // namespace quillbee::lib_ads
