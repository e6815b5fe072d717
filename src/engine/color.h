#pragma once

namespace quillbee {

// Fractions from 0 to 1, not premultiplied.
struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace quillbee
