/*
 * Splits text at a separator and lowers ASCII letters, byte by byte and without regard to locale.
 */
#include "core/tools/strings.h"

namespace quillbee::core {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (!separator.empty()) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) break;
    // Only a separator at position 0 is skipped, so " a  b" gives "a", "" and "b". An empty
    // separator never enters the loop and leaves the text whole.
    if (end > 0) pieces.emplace_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  if (start < text.size()) pieces.emplace_back(text.substr(start));
  return pieces;
}

std::string lower_case(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lowered;
}

}  // namespace quillbee::core
