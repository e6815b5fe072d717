#pragma once

#include <string>

#include "engine/text.h"

namespace quillbee::core {

// Where along its width an aligned text is held: 0 is its left edge and 1 its right.
constexpr double fraction_of(TextAlign align) {
  if (align == TextAlign::center) return 0.5;
  return align == TextAlign::left ? 0 : 1;
}

struct TrimOptions {
  double width = 0;
  TextAlign align = TextAlign::left;  // the edge, or the middle, that stays where it is
  std::string suffix;                 // follows a text that was shortened, beyond the width
};

// Shortens a text that is too wide, by at most 101 characters.
void trim_new_text(Text& text, const TrimOptions& options);

}  // namespace quillbee::core
