// The parts of a slider, for the object browser. They are held in code so that the tool needs no resource.
#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace quillbee::core::slider_sheet {

inline constexpr const char* file = "slider_sheet.png";
// A round knob, and four pieces of a bar.
inline constexpr std::array frames{Rect::at({6, 6}, {40, 40}), Rect::at({8, 49}, {16, 40}),
                                   Rect::at({31, 49}, {16, 40}), Rect::at({52, 6}, {16, 40}),
                                   Rect::at({79, 6}, {16, 40})};

// The file's contents: 128 by 128 pixels.
std::string png();

}  // namespace quillbee::core::slider_sheet
