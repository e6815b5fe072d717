/*
 * Puts the folder of the digestive ward's images before a file name.
 */
#pragma once

#include <string>
#include <string_view>

namespace quillbee::wards {

inline std::string digestive_image(std::string_view name) { return std::string("images/3_digestive/").append(name); }

}  // namespace quillbee::wards
