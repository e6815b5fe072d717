/*
 * Turns text into JSON and reads single values out of it, with an empty result in place of an
 * error. The strict readers accept one type each; the loose ones also convert between texts and
 * numbers, and both kinds share the same range checks. Readers can be chained, because a missing
 * member is a null that each of them accepts.
 */
#include "core/json_values.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace quillbee::core {
namespace {

// Copying and writing a value recurse, so a hostile file could otherwise overflow the stack.
constexpr int deepest_nesting = 64;
// Up to here a double holds every whole number, and sums of such times cannot overflow.
constexpr double largest_exact = 9e15;

std::optional<int> to_int(std::optional<double> number) {
  // The check comes before the cast, which is undefined for a number out of range. 2.9 gives 2,
  // while -2147483648 is refused because its magnitude exceeds the largest int.
  if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

}  // namespace

std::optional<Json> decode_json(std::string_view text) {
  bool too_deep = false;
  const auto watch_depth = [&too_deep](int depth, Json::parse_event_t, Json&) {
    // Refusing a part only leaves it out of the result, so the flag is needed to reject the whole
    // text.
    too_deep = too_deep || depth > deepest_nesting;
    return !too_deep;
  };
  Json value = Json::parse(text, watch_depth, /*allow_exceptions=*/false);
  if (too_deep || value.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(value));
}

std::string encode_json(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& field(const Json& object, std::string_view key) {
  static const Json absent;
  // `find` gives `end()` for anything but an object. The result refers into `object` or to the
  // static null, so it must not outlive `object`.
  const auto found = object.find(key);
  return found == object.end() ? absent : *found;
}

std::optional<bool> as_bool(const Json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<double> as_number(const Json& value) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
  return value.get<double>();
}

std::optional<int> as_int(const Json& value) { return to_int(as_number(value)); }

std::optional<Seconds> as_seconds(const Json& value) {
  const auto number = as_number(value);
  if (!number || std::abs(*number) > largest_exact) return std::nullopt;
  return Seconds{static_cast<Seconds::rep>(*number)};
}

std::optional<std::string> as_text(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

const Json::array_t& as_list(const Json& value) {
  static const Json::array_t empty;
  return value.is_array() ? value.get_ref<const Json::array_t&>() : empty;
}

std::optional<double> loose_number(const Json& value) {
  return value.is_string() ? parse_number(value.get_ref<const std::string&>()) : as_number(value);
}

std::optional<int> loose_int(const Json& value) { return to_int(loose_number(value)); }

std::optional<std::string> loose_text(const Json& value) {
  // `dump` would write 3.0 with its decimal point, where this gives "3".
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  if (value.is_number() || value.is_boolean()) return value.dump();
  return as_text(value);
}

std::string to_text(const Json& value) {
  if (const auto text = loose_text(value)) return *text;
  return value.is_null() ? "nil" : encode_json(value);
}

std::optional<double> parse_number(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* const end = text.data() + text.find_last_not_of(blanks) + 1;

  double number = 0;
  const auto result = std::from_chars(text.data() + first, end, number);
  // The whole text must be used up, so " 42 " gives 42 but "12px" nothing. `from_chars` also reads
  // "inf" and "nan", hence the last test.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace quillbee::core
