/*
 * Turns a raw settings record into the plan that this build can serve. `AdSettings` checks the
 * record and copies out what one store needs; `parse_settings` then takes each hook through
 * remapping, admission, the list of networks to start and the merge of `par`. The order matters:
 * admission judges the remapped network key, and networks start with the ids from before the
 * merge.
 */
#include "lib_ads/ad_settings.h"

#include <algorithm>
#include <cctype>

#include "core/tools/strings.h"
#include "lib_ads/json_members.h"

namespace quillbee::lib_ads {
namespace {

bool is_complete(const Json& hook) {
  // `pr` may still be text here, as long as it reads as a number; `validate_settings` converts it
  // later.
  return has_value(hook, "p") && has_value(hook, "pid") && has_value(hook, "ty") && number_in(hook, "pr");
}

NameSet split_hook_names(const Json& list) {
  if (!list.is_string()) return {};
  auto text = list.get<std::string>();
  // Inner spaces go too: "main menu, ,shop" gives "mainmenu" and "shop".
  std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });

  NameSet names;
  for (const std::string& name : core::split(text, ",")) {
    if (!name.empty()) names.insert(name);
  }
  return names;
}

// The servers keep the plain keys "mobvista" and "superawesome" for older adapters, which no build carries now.
Json remapped(Json hook) {
  const std::string given = text_in(hook, "p").value_or("");
  const std::string tid = text_in(hook, "tid").value_or("");
  if (given == "mobvista" || given == "superawesome") {
    // The changed key no longer matches a module under the plain name, so admission can drop the
    // hook.
    hook["p"] = given + "_disabled";
  } else if (given == "mobvista3" || given == "superawesome2") {
    // Cuts the last digit: "mobvista3" is served as "mobvista", and `p_orig` keeps the full key.
    hook.update({{"p", given.substr(0, given.size() - 1)}, {"p_orig", given}});
  } else if (given == "chartboost" && !tid.empty()) {
    // A chartboost hook with a `tid` becomes a house ad, with the `tid` as both its ids.
    hook.update({{"p", house_provider}, {"p_orig", given}, {"pid", tid}, {"sid", tid}});
  }
  return hook;
}

Json with_par_merged(Json hook) {
  const Json par = core::decode_json(text_in(hook, "par").value_or("")).value_or(Json());
  if (!par.is_object()) return hook;
  for (const auto& [key, value] : par.items()) {
    // The hook's own values win: with `sid` "a", a `par` of {"sid": "b", "x": 1} adds only `x`.
    if (!has_value(hook, key)) hook[key] = value;
  }
  return hook;
}

bool is_admitted(const Hook& hook, const Admission& admission, bool interstitials_disabled) {
  const auto unit = unit_of(hook.ty);
  if (!admission.provider_modules.contains(hook.p)) return false;
  if (unit == Unit::banner && admission.banners_disabled) return false;
  if (unit == Unit::interstitial && interstitials_disabled) return false;
  // Rewarded videos can stay admitted when ads are off; the other units cannot.
  return admission.showAds || (unit == Unit::video && admission.show_rewarded);
}

void add_to_providers(const Hook& hook, std::vector<ProviderStart>& providers) {
  const InitParams own_ids{.pid = hook.pid, .sid = hook.sid, .tid = hook.tid};
  auto start = std::ranges::find(providers, hook.p, &ProviderStart::provider);
  // Later hooks of the same network find this entry, so its ids stay those of the first hook
  // unless a branch below changes them.
  if (start == providers.end()) start = providers.insert(start, {hook.p, own_ids});

  InitParams& params = start->init_params;
  if (hook.p == "admob" && hook.ty == HookType::interstitial) {
    params = own_ids;
  } else if (hook.p == "adcolony" || hook.p == "vungle") {
    // Cleared because the ids travel in `sid_list`, which gets the first hook's `sid` as well.
    params.sid.reset();
    if (!params.sid_list) params.sid_list.emplace();
    if (hook.sid) params.sid_list->push_back(*hook.sid);
  } else if (hook.p == "appodeal") {
    params.types.insert(hook.ty);
  }
}

}  // namespace

bool validate_settings(Json& record, const AppInStore& wanted) {
  const Json& hooks = core::field(core::field(record, "s"), wanted.store);
  // A single incomplete hook rejects the whole record, while an empty list passes. The checks come
  // before the loop, which relies on the path to the hooks being there.
  if (core::field(record, "a") != wanted.app || !hooks.is_array() || !std::ranges::all_of(hooks, is_complete)) {
    return false;
  }
  for (Json& hook : record["s"][wanted.store]) {
    if (!hook["pr"].is_number()) hook["pr"] = *number_in(hook, "pr");
  }
  return true;
}

AdSettings::AdSettings(Json record, const AppInStore& wanted)
    : valid(validate_settings(record, wanted)),
      refresh_interval(Millis{1h} * number_in(record, "uh").value_or(0)),
      hook_names(split_hook_names(core::field(record, "h"))),
      is_eu(text_in(record, "eu") == "1") {
  // A missing, zero or negative `tba` leaves the default of 60 s; 90 gives 90 s.
  if (const auto tba = number_in(record, "tba"); tba > 0) min_time_between_ads = Millis{1s} * *tba;
  if (valid) record["s"][wanted.store].get_to(hooks);
  if (!hooks.empty()) version = text_in(hooks.front(), "v").value_or(version);
}

std::vector<Hook> Plan::hooks_of(Unit unit) const {
  std::vector<Hook> found;
  std::ranges::copy_if(hooks, std::back_inserter(found), [&](const Hook& hook) { return unit_of(hook.ty) == unit; });
  return found;
}

Plan parse_settings(const AdSettings& settings, const Admission& admission) {
  Plan plan;
  if (admission.showAds) plan.hook_names = settings.hook_names;
  for (const Json& stored : settings.hooks) {
    const Json record = remapped(stored);
    const Hook hook = read_hook(record);
    // Without hook names there is no place to show an interstitial, so those hooks are dropped.
    // Names stay empty when `showAds` is off, which has the same effect.
    if (!is_admitted(hook, admission, plan.hook_names.empty())) continue;
    add_to_providers(hook, plan.providers);  // a network starts without what `par` adds
    // The merge cannot change the network or type that was admitted, since the hook already has
    // both.
    plan.hooks.push_back(read_hook(with_par_merged(record)));
  }
  return plan;
}

}  // namespace quillbee::lib_ads
