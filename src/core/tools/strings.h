#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillbee::core {

// The pieces between separators. Empty pieces count, except at the very start and the very end.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");
// Changes ASCII letters only.
std::string lower_case(std::string_view text);

}  // namespace quillbee::core
