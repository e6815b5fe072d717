/*
 * Picks the department that is locked for the day and remembers it in a file. A record from today
 * is used as it stands. Otherwise a new room is drawn, with the recorded one left out, and saved
 * with today's date.
 */
#include "hub/reception/locked_rooms.h"

#include <fmt/chrono.h>

#include <ctime>
#include <optional>
#include <vector>

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::hub {
namespace {

constexpr const char* file_name = "lrooms.dat";

Json local_date(Seconds wall) {
  // `tm` counts months from 0 and years from 1900, so January is stored as 1.
  const std::tm date = fmt::localtime(static_cast<std::time_t>(wall.count()));
  return {{"year", date.tm_year + 1900}, {"month", date.tm_mon + 1}, {"day", date.tm_mday},
          {"hour", date.tm_hour},        {"min", date.tm_min},       {"sec", date.tm_sec},
          {"wday", date.tm_wday + 1},    {"yday", date.tm_yday + 1}, {"isdst", date.tm_isdst > 0}};
}

bool same_day(const Json& one, const Json& other) {
  // The hour and the other members are left out, so the lock changes at local midnight.
  return std::ranges::all_of(std::array{"year", "month", "day"}, [&](const char* member) {
    return core::field(one, member) == core::field(other, member);
  });
}

Json rooms_record(Department locked) { return {{first_scene(locked), true}}; }

// Nothing unless the record names exactly one department, and one that can be locked.
std::optional<Department> stored_room(const Json& record) {
  for (const Department department : departments) {
    if (department != spared_department && core::field(record, "rooms") == rooms_record(department)) return department;
  }
  return {};
}

Department draw_room(Random& random, std::optional<Department> last_locked) {
  std::vector<Department> candidates;
  for (const Department department : departments) {
    // An empty `last_locked` differs from every department and rules out none. Three or four
    // candidates remain, so the pick never meets an empty list.
    if (department != spared_department && department != last_locked) candidates.push_back(department);
  }
  return random.pick(candidates);
}

}  // namespace

LockedRooms get_locked_rooms(core::Context& core) {
  if (!core.tivoro_settings.lockedItems) return {};

  const Json today = local_date(core.engine.clock.wall());
  // A file that cannot be loaded becomes an empty record, which leads to a fresh draw.
  const Json record = core.utils.loadTable(file_name).value_or(Json{});
  const auto stored = stored_room(record);
  if (stored && same_day(core::field(record, "date"), today)) return {*stored};

  // `stored` may be older than yesterday; its room is still left out.
  const Department locked = draw_room(core.engine.random, stored);
  // Later calls on the same day find this record and return the same room.
  core.utils.saveTable({{"date", today}, {"rooms", rooms_record(locked)}}, file_name);
  return {locked};
}

}  // namespace quillbee::hub
