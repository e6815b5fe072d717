/*
 * Turns the session into JSON and back. One list, for_each_field, drives both directions, so a
 * field added there is both read and written. Whatever the list does not name stays in
 * other_fields and goes back out unchanged.
 */
#include "core/session.h"

#include <limits>

#include "core/json_values.h"

namespace quillbee::core {
namespace {

void for_each_field(auto& session, auto visit) {
  visit("music", session.music.stored);
  visit("sound", session.sound.stored);
  visit("patient_count", session.patient_count);
  visit("notifications", session.notifications.stored);
  visit("restored", session.restored.stored);
  visit("first_run", session.first_run);
  visit("first_day_rate", session.first_day_rate);
  visit("language_index", session.language_index);
  visit("adid_removed", session.adid_removed.stored);
}

void read(const Json& value, std::optional<bool>& into) { into = as_bool(value); }
void read(const Json& value, std::optional<int>& into) { into = as_int(value); }
void read(const Json& value, std::optional<Seconds>& into) { into = as_seconds(value); }

Json written(Seconds time) { return time.count(); }
Json written(auto value) { return value; }

}  // namespace

void Session::count_patient() {
  const int count = patient_count.value_or(0);
  // At the largest int the count stays put, as one more would overflow.
  if (count < std::numeric_limits<int>::max()) patient_count = count + 1;
}

bool Session::coppa_is_false() const { return loose_text(field(other_fields, "coppa")) == "false"; }

std::optional<Session> Session::from_json(const Json& record) {
  if (!record.is_object()) return std::nullopt;
  Session session;
  session.other_fields = record;
  for_each_field(session, [&](const char* name, auto& value) {
    read(field(record, name), value);
    // Listed names leave other_fields even if their value had the wrong type. Otherwise to_json()
    // would write the old value back for a field that is unset.
    session.other_fields.erase(name);
  });
  return session;
}

Json Session::to_json() const {
  Json record = other_fields;
  for_each_field(*this, [&record](const char* name, const auto& value) {
    // This tests whether a value is present, not what it is: a stored false is written, an unset
    // field is left out.
    if (value) record[name] = written(*value);
  });
  return record;
}

}  // namespace quillbee::core
