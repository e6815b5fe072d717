/*
 * Formats a duration as a clock and finds the local offset from UTC.
 */
#include "core/tools/times.h"

#include <fmt/format.h>

#include <ctime>

namespace quillbee::core {

std::string formatTime(Seconds time) {
  // Hours do not wrap at 24: 90000 seconds give "25:00:00".
  const std::chrono::hh_mm_ss parts(time);
  return fmt::format("{}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

Seconds get_timezone(Seconds wall_time) {
  const std::time_t moment = wall_time.count();
  std::tm local{};
  // localtime_r() need not read the time zone setting itself, so this comes first.
  tzset();
  localtime_r(&moment, &local);
  return Seconds{local.tm_gmtoff};
}

}  // namespace quillbee::core
