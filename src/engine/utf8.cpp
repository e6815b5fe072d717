/*
 * Converts text between UTF-8 bytes and UTF-32 characters; decoding copies each valid run whole
 * and marks the flaws between runs.
 */
#include "engine/utf8.h"

#include <utf8.h>

#include <iterator>

namespace quillbee {

std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  for (auto next = text.begin(); next != text.end();) {
    const auto flaw = utf8::find_invalid(next, text.end());
    utf8::utf8to32(next, flaw, std::back_inserter(characters));
    if (flaw == text.end()) break;
    characters += U'\uFFFD';
    // Moves on by a single byte, so two stray bytes in a row give two marks.
    next = flaw + 1;
  }
  return characters;
}

std::string encode_utf8(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

}  // namespace quillbee
