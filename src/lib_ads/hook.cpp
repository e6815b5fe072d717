/*
 * Translates between the JSON of the mediation settings and the Hook that the waterfalls work
 * with. read_hook() picks out the known keys and keeps the whole record in `source`; to_record()
 * starts from that copy, so keys that no field covers survive the round trip. The remaining
 * functions map a hook's type to the unit that serves it, and a unit to its name.
 */
#include "lib_ads/hook.h"

#include <array>

#include "lib_ads/json_members.h"

namespace quillbee::lib_ads {
namespace {

// A missing or non-text value equals none of these words and ends as unknown.
HookType read_type(const Json& word) {
  if (word == "interstitial") return HookType::interstitial;
  if (word == "interstitial_video") return HookType::interstitial_video;
  if (word == "rewarded_video") return HookType::rewarded_video;
  if (word == "banner") return HookType::banner;
  if (word == "panel") return HookType::panel;
  return HookType::unknown;
}

}  // namespace

Hook read_hook(const Json& record) {
  const auto text = [&](const char* key) { return text_in(record, key); };
  const auto number = [&](const char* key) { return number_in(record, key); };
  // The initialisers must follow the order in which Hook declares its fields. `s` and `fpe` are
  // set only by 1, and a `mid` of 0 means no group, as if it were absent.
  Hook hook{.p = text("p").value_or(""),
            .ty = read_type(core::field(record, "ty")),
            .pid = text("pid"),
            .sid = text("sid"),
            .tid = text("tid"),
            .yAlign = text("yAlign"),
            .size = text("size"),
            .banner_size = text("banner_size"),
            .banner_width = number("banner_width"),
            .banner_height = number("banner_height"),
            .url_params = text("url_params"),
            .pr = number("pr").value_or(0),
            .cap = number("cap").value_or(Hook::default_cap),
            .s = number("s") == 1,
            .fpe = core::field(record, "fpe") == 1,
            .mid = number("mid") == 0 ? std::nullopt : text("mid"),
            .source = record};
  // Placement names are not known beforehand, so every key whose value holds a limit is taken for
  // one. "hookname_1": {"shows_per_day": 5} yields a daily limit of 5 and no hourly one.
  for (const auto& [key, value] : record.items()) {
    const ViewLimits limits{number_in(value, "shows_per_day"), number_in(value, "shows_per_hour")};
    if (limits.shows_per_day || limits.shows_per_hour) hook.view_limits[key] = limits;
  }
  return hook;
}

Json to_record(const Hook& hook) {
  Json record = hook.source;
  record["displayed"] = hook.displayed;
  // Before the first answer there is no `last_try`, and `success` is left out as well, since its
  // false would look like a failure.
  if (hook.last_try) record.update({{"last_try", hook.last_try->count()}, {"success", hook.success}});
  return record;
}

std::optional<Unit> unit_of(HookType type) {
  // Without a default case, a compiler can warn when a new HookType is not handled here.
  switch (type) {
    case HookType::interstitial:
    case HookType::interstitial_video: return Unit::interstitial;
    case HookType::rewarded_video: return Unit::video;
    case HookType::banner: return Unit::banner;
    case HookType::panel: return Unit::panel;
    case HookType::unknown: break;
  }
  return {};
}

std::string_view name_of(Unit unit) {
  // The order must match the enumerators of Unit, whose value is the index: Unit::video is 1. at()
  // throws if a new unit has no name here.
  constexpr std::array names{"interstitial", "video", "banner", "panel"};
  return names.at(static_cast<size_t>(unit));
}

}  // namespace quillbee::lib_ads
