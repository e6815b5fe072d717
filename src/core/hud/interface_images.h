// Where the HUD's pictures are, and those that several of its parts use.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quillbee::core {

inline std::string interface_image(std::string_view name) { return "images/interface/" + std::string(name); }
inline std::string interface_icon(std::string_view name) { return "images/interface/icons/" + std::string(name); }

inline constexpr std::string_view assistant_hand_icon = "assistant_hand.png";
inline constexpr Size assistant_hand_size{147, 157};

}  // namespace quillbee::core
