/*
 * Builds the path of a chickenpox image from its bare file name.
 */
#pragma once

#include <string>
#include <string_view>

namespace quillbee::wards {

inline std::string chickenpox_image(std::string_view name) { return std::string("images/1_chickenpox/").append(name); }

}  // namespace quillbee::wards
