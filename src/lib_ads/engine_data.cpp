/*
 * Holds one JSON object in memory and writes the whole of it to a file after each set_data(). At
 * its top level, stamps are plain numbers, the views of a placement are an array of times, and the
 * ad counter is an object; forget_counts() relies on that difference. Times are wall-clock
 * seconds. Earlier data appears only once load_data_file() has been called.
 */
#include "lib_ads/engine_data.h"

#include <algorithm>
#include <array>

#include "core/context.h"
#include "engine/engine.h"
#include "lib_ads/json_members.h"

namespace quillbee::lib_ads {
namespace {

constexpr const char* data_file = "lib_ads_data.json";
constexpr std::array ads_displayed_milestones{1, 5, 10, 20, 30, 40, 50};

// Indexing by key fails on a JSON array or number, so anything that is not an object is replaced
// by an empty one before it is written to.
Json record_or_empty(const Json& value) { return value.is_object() ? value : Json::object(); }

}  // namespace

void EngineData::load_data_file() {
  const core::Utils& utils = context_.core.utils;
  // A file that cannot be read, or holds no object, empties the record, whereas an absent file
  // leaves it alone.
  if (utils.fileExists(data_file)) data_ = record_or_empty(utils.loadTable(data_file).value_or(Json()));
}

void EngineData::save_data_file() const { context_.core.utils.saveTable(data_, data_file); }

void EngineData::set_data(const std::string& key, Json value, const std::optional<std::string>& category) {
  if (category) data_[*category] = record_or_empty(get_data(*category));
  (category ? data_[*category] : data_)[key] = std::move(value);
  save_data_file();
}

const Json& EngineData::get_data(const std::string& key, const std::optional<std::string>& category) const {
  return core::field(category ? core::field(data_, *category) : data_, key);
}

void EngineData::stamp(const std::string& key) { set_data(key, context_.engine.clock.wall().count()); }

std::optional<Millis> EngineData::time_since(const std::string& key) const {
  const auto second = number_in(data_, key);
  return second ? std::optional(age_of(*second)) : std::nullopt;
}

// With the clock at 1000 s, a stamp of 940 is 60 s old; a stamp of 1010 gives -10 s.
Millis EngineData::age_of(double second) const { return context_.engine.clock.wall() - Millis{1s} * second; }

void EngineData::add_view(const std::string& placement) {
  Json times = get_data(placement).is_array() ? get_data(placement) : Json::array();
  times.push_back(context_.engine.clock.wall().count());
  set_data(placement, std::move(times));
}

EngineData::Views EngineData::recent_views(const std::string& placement) {
  Views views;
  if (!get_data(placement).is_array()) return views;

  Json kept = Json::array();
  // Views aged 30 hours, 5 hours and 20 minutes give day = 2 and hour = 1, and the first is
  // dropped. The loop reads the stored array in place, so the shortened one is stored only
  // afterwards.
  for (const Json& time : get_data(placement)) {
    if (!time.is_number() || age_of(time) > 24h) continue;
    kept.push_back(time);
    ++views.day;
    if (age_of(time) < 1h) ++views.hour;
  }
  set_data(placement, std::move(kept));
  return views;
}

void EngineData::log_ads_displayed() {
  Json counter = record_or_empty(get_data("ads_counter"));
  const double stored = number_in(counter, "cnt").value_or(0);
  // The clamp keeps the conversion to int defined for a damaged value: -3 counts as 0 and gives 1.
  const int count = static_cast<int>(std::clamp(stored, 0.0, 1e9)) + 1;
  counter["cnt"] = count;
  for (const int milestone : ads_displayed_milestones) {
    const std::string name = fmt::format("ads_displayed_{:02}", milestone);
    // Tests for reached rather than equal, so a milestone that was missed is still reported: a
    // count of 5 without marks reports both 01 and 05. The mark keeps each from being reported
    // again.
    if (count < milestone || has_value(counter, name)) continue;
    context_.core.utils.logEvent(name, Json::object());
    counter[name] = true;
  }
  set_data("ads_counter", std::move(counter));
}

void EngineData::forget_counts() {
  // Arrays and objects go, while plain numbers such as stamps stay. The file keeps the old entries
  // until the next set_data().
  std::erase_if(data_.get_ref<Json::object_t&>(), [](const auto& entry) { return entry.second.is_structured(); });
}

}  // namespace quillbee::lib_ads
