#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace quillbee {

// Other fonts go by names such as "FredokaOne-Regular" or "OpenSans-Bold"; a missing one is the bold one.
namespace fonts {
inline constexpr const char* system = "system";
inline constexpr const char* system_bold = "system-bold";
}  // namespace fonts

enum class TextAlign { left, center, right };

struct TextStyle {
  std::string font = fonts::system;
  double size = 16;              // content units
  std::optional<double> width;   // wraps the lines, and is the text's width
  std::optional<double> height;  // cuts the lines off, and is the text's height
  TextAlign align = TextAlign::left;
};

// The device's fonts. Texts are UTF-8; bytes that are not show as replacement characters.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  // In content units, whatever the screen.
  virtual Size measure(std::string_view text, const TextStyle& style) = 0;
  // White on transparent, covering the measured size.
  virtual Bitmap render(std::string_view text, const TextStyle& style, double pixels_per_unit) = 0;
};

}  // namespace quillbee
