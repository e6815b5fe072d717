// Readers for JSON that came from a file, a server or a plug-in. None throws, whatever the value is:
//   as_int(field(reply, "version")).value_or(0)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/device/plugins.h"

namespace quillbee::core {

// Nothing for a text that is not JSON.
std::optional<Json> decode_json(std::string_view text);
// Bytes that are not UTF-8 become replacement characters.
std::string encode_json(const Json& value);

// Null when the member is absent or `object` is no object.
const Json& field(const Json& object, std::string_view key);

// A value of another type reads as nothing, or as an empty list.
std::optional<bool> as_bool(const Json& value);
std::optional<double> as_number(const Json& value);
// These two drop a fraction; a number beyond their range reads as nothing.
std::optional<int> as_int(const Json& value);
std::optional<Seconds> as_seconds(const Json& value);
std::optional<std::string> as_text(const Json& value);
const Json::array_t& as_list(const Json& value);

// A number, or a text that reads as one.
std::optional<double> loose_number(const Json& value);
std::optional<int> loose_int(const Json& value);
// A text, or a number or a boolean as text; whole numbers have no decimal point.
std::optional<std::string> loose_text(const Json& value);
// Any value, as log lines show it; null is "nil".
std::string to_text(const Json& value);

// A finite decimal number, with or without blanks around it.
std::optional<double> parse_number(std::string_view text);

}  // namespace quillbee::core
