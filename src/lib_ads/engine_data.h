#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/device/plugins.h"
#include "lib_ads/context.h"

namespace quillbee::lib_ads {

// What the mediation engine remembers between runs: when it last fetched, how many ads it has displayed, and
// under the name of each placement the times of its rewarded videos. Every change is written at once.
class EngineData {
 public:
  explicit EngineData(const Context& context) : context_(context) {}

  // Without a file, what is in memory stays.
  void load_data_file();

  // A category is a record within the record.
  void set_data(const std::string& key, Json value, const std::optional<std::string>& category = {});
  // Null when there is none.
  const Json& get_data(const std::string& key, const std::optional<std::string>& category = {}) const;

  // Stores the present second.
  void stamp(const std::string& key);
  // Negative after the clock was set back; nothing without a stamp.
  std::optional<Millis> time_since(const std::string& key) const;

  struct Views {
    int day = 0;
    int hour = 0;
  };
  void add_view(const std::string& placement);
  // Also forgets those older than a day.
  Views recent_views(const std::string& placement);

  // Counts one more ad, and reports to analytics each round number that the count reaches.
  void log_ads_displayed();

  // Drops the views and the count of ads, in memory only.
  void forget_counts();

 private:
  void save_data_file() const;
  Millis age_of(double second) const;

  Context context_;
  Json data_ = Json::object();
};

}  // namespace quillbee::lib_ads
