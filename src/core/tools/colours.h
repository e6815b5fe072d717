#pragma once

#include "engine/color.h"

namespace quillbee::core {

// A colour given in components from 0 to 255.
constexpr Color rgb2lua(double red = 255, double green = 255, double blue = 255, double alpha = 255) {
  return {red / 255, green / 255, blue / 255, alpha / 255};
}

}  // namespace quillbee::core
