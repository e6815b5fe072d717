/*
 * Builds a picture's path from the name of its file.
 */
#pragma once

#include <string>
#include <string_view>

namespace quillbee::wards {

inline std::string bones_image(std::string_view name) { return std::string("images/4_bones/").append(name); }

}  // namespace quillbee::wards
