/*
 * Turns a bare file name into a path in the cave's folder.
 */
#pragma once

#include <string>
#include <string_view>

namespace quillbee::wards {

inline std::string cave_image(std::string_view name) { return std::string("images/6_cave/").append(name); }

}  // namespace quillbee::wards
