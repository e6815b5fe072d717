/*
 * Fixes the platform and consent flags from the core settings at construction and keeps the
 * advertising id in step with its file. Loading and saving the id both set `ADID`, so other parts
 * can read the field without touching the file. Analytics reports pass through a short list of
 * actions, and the test devices come from one list for each platform.
 */
#include "lib_ads/lib_ads_utils.h"

#include <algorithm>
#include <array>

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {
namespace {

using core::Target;

constexpr std::array<std::string_view, 5> reported_actions{
    "interstitial_displayed", "interstitial_clicked", "rewarded_finished", "rewarded_displayed", "rewarded_clicked"};

// An id is 32 hexadecimal digits: in upper case on Android, in lower case on iOS.
constexpr std::array<const char*, 0> android_test_devices{};
constexpr std::array<const char*, 0> ios_test_devices{};

// An empty `store` equals none of the three targets, so an unset platform counts as not Android.
bool is_android_store(std::optional<Target> store) {
  return store == Target::play || store == Target::amazon || store == Target::huawei;
}

}  // namespace

// With the debug setting off, both consent flags start false whatever else is set. The Mediator
// overwrites `gdpr_request` with `is_eu` each time it applies valid settings.
LibAdsUtils::LibAdsUtils(core::Context& core)
    : use_android_plugins(is_android_store(core.tivoro_settings.targetPlatform)),
      gdpr_request(core.tivoro_settings.debug && core.tivoro_settings.gdpr_request),
      gdpr_consent(core.tivoro_settings.debug && core.tivoro_settings.gdpr_consent),
      core_(core) {}

void LibAdsUtils::log(std::string_view category, std::string_view action) const {
  // The action must match an entry exactly: "interstitial_displayed" goes on, while
  // "interstitial_loaded" is dropped.
  if (core_.tivoro_settings.lib_ads_logging_disabled || std::ranges::count(reported_actions, action) == 0) return;
  core_.utils.logEvent(action, Json{{"network", category}});
}

std::optional<std::vector<std::string>> LibAdsUtils::get_test_devices(std::optional<std::string_view> store) const {
  const std::optional<Target> target = store ? core::target_named(*store) : core_.tivoro_settings.targetPlatform;
  const auto list = [](const auto& ids) { return std::vector<std::string>(ids.begin(), ids.end()); };
  // An Android store gives a list even when it has no entries, which differs from the empty
  // optional for a store without a list.
  if (is_android_store(target)) return list(android_test_devices);
  if (target == Target::itunes) return list(ios_test_devices);
  return {};
}

std::optional<std::string> LibAdsUtils::load_adid() {
  // A missing file or a record that is not an object returns before the assignment, so `ADID`
  // keeps its earlier value.
  const auto record = core_.utils.loadTable(ADID_FILENAME);
  if (!record || !record->is_object()) return {};
  return ADID = core::as_text(core::field(*record, "adid"));
}

void LibAdsUtils::save_adid(const std::string& adid, bool uuid) {
  core_.utils.saveTable({{"adid", adid}, {"uuid", uuid}}, ADID_FILENAME);
  ADID = adid;
}

void LibAdsUtils::delete_adid() const { core_.engine.files.remove(ADID_FILENAME); }

void LibAdsUtils::get_lib_ads_config_json() const {
  Json row;
  for (const char* key :
       {"adcolony", "admob", "applovin", "avocarrot", "chartboost", "fyber", "inmobi", "ironsource", "kidoz",
        "mobvista", "mytarget", "startapp", "superawesome", "unityads", "vungle", "smaato", "onemobile"}) {
    row[key] = true;
  }
  const Json table{{"play", row}, {"amazon", row}};
  core::print_r(core_, table);
  core::DebugLog(core_, "LIB_ADS_UTILS").debug_log_line(table.dump());
}

}  // namespace quillbee::lib_ads
