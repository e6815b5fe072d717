/*
 * Builds a picture's path from the name of its file.
 */
#pragma once

#include <string>
#include <string_view>

namespace quillbee::wards {

inline std::string neuron_image(std::string_view name) { return std::string("images/5_neuron/").append(name); }

}  // namespace quillbee::wards
