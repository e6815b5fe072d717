#pragma once

#include <array>
#include <string_view>

namespace quillbee::hub {

enum class Glove { blue = 1, orange, purple, red, white };

// The word in the names of its pictures.
constexpr std::string_view glove_color(Glove glove) {
  constexpr std::array<std::string_view, 5> colors{"blue", "orange", "purple", "red", "white"};
  return colors.at(static_cast<int>(glove) - 1);
}

}  // namespace quillbee::hub
