/*
 * Builds a network's test records from a naming pattern instead of storing them one by one.
 * `lib_ads_settings_test` finds the provider's entry, and `placeholders` joins store, provider and
 * role into ids, putting the unit's id where the entry says. A few networks then get extra or
 * different records.
 */
#include "lib_ads/adapters/lib_ads_settings_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "lib_ads/adapters/arguments.h"

namespace quillbee::lib_ads::adapters {
namespace {

// Which of a hook's two ids names the ad unit. The other names the app.
enum class UnitId { pid, sid };

struct Entry {
  std::string_view provider;
  // Decides which id `record` overwrites; a wrong value here would swap the app and unit ids in
  // the network's hooks.
  UnitId unit_id;
};

// Appodeal, Avocarrot, Fyber and StartApp have their test ids in the game's settings.
constexpr std::array entries{
    Entry{"adcolony", UnitId::sid},     Entry{"admob", UnitId::pid},     Entry{"applovin", UnitId::sid},
    Entry{"chartboost", UnitId::sid},   Entry{"huawei", UnitId::pid},    Entry{"inmobi", UnitId::pid},
    Entry{"ironsource", UnitId::sid},   Entry{"kidoz", UnitId::sid},     Entry{"mobvista", UnitId::sid},
    Entry{"mytarget", UnitId::sid},     Entry{"onemobile", UnitId::sid}, Entry{"smaato", UnitId::sid},
    Entry{"superawesome", UnitId::pid}, Entry{"unityads", UnitId::sid},  Entry{"vungle", UnitId::sid},
    Entry{house_provider, UnitId::pid},
};

// Placeholders such as "play-admob-banner", to be replaced by the ids of the networks' test accounts.
TestParams placeholders(core::Target store, const Entry& entry) {
  const auto id = [&](std::string_view role) {
    return fmt::format("{}-{}-{}", to_string(store), entry.provider, role);
  };
  const auto record = [&](std::string_view unit) {
    // Both ids start as the app's, then one is replaced. For admob with the store "play", the
    // banner gets pid "play-admob-banner" and sid "play-admob-app"; applovin has them the other
    // way round.
    Hook hook{.p = std::string(entry.provider), .pid = id("app"), .sid = id("app")};
    (entry.unit_id == UnitId::pid ? hook.pid : hook.sid) = id(unit);
    return hook;
  };

  TestParams params{.init_params = {.pid = id("app"), .sid = id("token")},
                    .banner_params = record("banner"),
                    .interstitial_params = record("interstitial"),
                    .interstitial_params_i = record("image-interstitial"),
                    .interstitial_params_v = record("video-interstitial"),
                    .video_params = record("video"),
                    .rewarded_video_params = record("rewarded"),
                    .native_ad_params = record("native")};
  if (entry.provider == "adcolony" || entry.provider == "vungle") {
    // Replaces the init parameters as a whole, so the "token" sid set above is gone and the list
    // of unit ids stands instead.
    params.init_params = {.pid = id("app"), .sid_list = std::vector{id("interstitial"), id("rewarded")}};
  }
  if (entry.provider == "inmobi") {
    params.interstitial_params_2 = record("interstitial-2");
    params.rewarded_video_params_2 = record("rewarded-2");
  }
  // The one record that gets a tid; elsewhere it stays absent.
  if (entry.provider == "mobvista") params.rewarded_video_params.tid = id("reward");
  return params;
}

}  // namespace

// Absent ids are listed as null, so each record shows the same three keys.
Json TestParams::listing() const {
  const auto ids = [](const Hook& record) {
    return Json{{"pid", or_absent(record.pid)}, {"sid", or_absent(record.sid)}, {"tid", or_absent(record.tid)}};
  };
  return {{"banner_params", ids(banner_params)},
          {"interstitial_params", ids(interstitial_params)},
          {"video_params", ids(video_params)},
          {"rewarded_video_params", ids(rewarded_video_params)}};
}

TestParams lib_ads_settings_test(core::Target store, std::string_view provider) {
  const auto* const entry = std::ranges::find(entries, provider, &Entry::provider);
  // The test for the end must come before the entry is dereferenced below.
  if (store == core::Target::sorvanti || entry == entries.end()) return {};
  return placeholders(store, *entry);
}

}  // namespace quillbee::lib_ads::adapters
