/*
 * Cuts characters off the end of a text until it fits, then moves it back to its anchor.
 */
#include "core/tools/text_fitting.h"

#include "engine/utf8.h"

namespace quillbee::core {

void trim_new_text(Text& text, const TrimOptions& options) {
  constexpr int most_dropped = 101;
  const Point fixed{fraction_of(options.align), 0};
  // Measured before the first cut, since shortening shifts the edges.
  const double fixed_x = text.bounds_in_parent().point_at(fixed).x;

  // Whole code points are dropped, so no UTF-8 sequence is cut in half.
  std::u32string characters = decode_utf8(text.text());
  int dropped = 0;
  for (; dropped < most_dropped && !characters.empty() && text.size().width > options.width; ++dropped) {
    characters.pop_back();
    text.set_text(encode_utf8(characters));
  }
  if (dropped == 0) return;
  text.set_text(text.text() + options.suffix);
  text.position.x += fixed_x - text.bounds_in_parent().point_at(fixed).x;
}

}  // namespace quillbee::core
