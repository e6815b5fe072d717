// The ad services write a number sometimes as a number and sometimes as a text. These read a member either way.
#pragma once

#include "core/json_values.h"

namespace quillbee::lib_ads {

inline std::optional<double> number_in(const Json& record, std::string_view key) {
  return core::loose_number(core::field(record, key));
}

// False, like null, stands for no value.
inline bool has_value(const Json& record, std::string_view key) {
  const Json& value = core::field(record, key);
  return !value.is_null() && value != false;
}

inline std::optional<std::string> text_in(const Json& record, std::string_view key) {
  return has_value(record, key) ? core::loose_text(core::field(record, key)) : std::nullopt;
}

}  // namespace quillbee::lib_ads
