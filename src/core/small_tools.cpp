/*
 * Independent helpers for time texts, the local offset from UTC, shortening a text to a width, and
 * masks.
 */
#include "core/small_tools.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/utf8.h"

namespace quillbee::core {

std::string formatTime(Seconds time) {
  const std::chrono::hh_mm_ss parts(time);
  // Hours are neither padded nor wrapped into days: 3725 s gives 1:02:05 and 90000 s gives
  // 25:00:00.
  return fmt::format("{}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

Seconds get_timezone(Seconds wall_time) {
  const std::time_t moment = wall_time.count();
  std::tm local{};
  // localtime_r need not load the time zone itself, so this goes first.
  tzset();
  localtime_r(&moment, &local);
  return Seconds{local.tm_gmtoff};
}

void trim_new_text(Text& text, const TrimOptions& options) {
  constexpr int most_dropped = 101;
  const Point fixed{fraction_of(options.align), 0};
  const double fixed_x = text.bounds_in_parent().point_at(fixed).x;

  // Whole code points are dropped, so no UTF-8 sequence is cut in two.
  std::u32string characters = decode_utf8(text.text());
  int dropped = 0;
  for (; dropped < most_dropped && !characters.empty() && text.size().width > options.width; ++dropped) {
    characters.pop_back();
    text.set_text(encode_utf8(characters));
  }
  if (dropped == 0) return;
  text.set_text(text.text() + options.suffix);
  // If the aligned point was at 100 and is now at 80, the text moves by 20.
  text.position.x += fixed_x - text.bounds_in_parent().point_at(fixed).x;
}

void set_thumb_mask(Group& group, const std::string& mask_name, const ThumbMaskOptions& options) {
  const Point scale{options.scale_x.value_or(options.scale), options.scale_y.value_or(options.scale)};
  group.set_mask(mask_name + ".png", options.offset, scale);
}

}  // namespace quillbee::core
