#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/device/plugins.h"

namespace quillbee::core {

// A stored switch. One that the file lacks reads as off, and stays out of the file until it is set.
struct Flag {
  std::optional<bool> stored;

  Flag& operator=(bool on) {
    stored = on;
    return *this;
  }
  explicit operator bool() const { return stored.value_or(false); }
};

// What the game remembers of its player. Whoever changes a field calls `utils.saveSession` at once.
struct Session {
  Flag music;
  Flag sound;
  std::optional<int> patient_count;
  Flag notifications;
  Flag restored;
  std::optional<Seconds> first_run;
  std::optional<int> first_day_rate;  // 1 once the rate dialog's first-start rule has fired
  std::optional<int> language_index;
  Flag adid_removed;
  // `coppa`, which only other versions write, and whatever else they have left in the file.
  Json other_fields = Json::object();

  // Adds one to `patient_count`.
  void count_patient();
  // Whether `coppa` is there and reads "false", as a boolean or as a text.
  bool coppa_is_false() const;

  // Nothing for a value that is no object. A field of the wrong type counts as absent.
  static std::optional<Session> from_json(const Json& record);
  Json to_json() const;
};

}  // namespace quillbee::core
