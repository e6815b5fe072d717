// Small tools that need nothing of the running game.
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/color.h"
#include "engine/random.h"

namespace quillbee::core {

// A colour given in components from 0 to 255.
constexpr Color rgb2lua(double red = 255, double green = 255, double blue = 255, double alpha = 255) {
  return {red / 255, green / 255, blue / 255, alpha / 255};
}

constexpr int get_direction(double number) { return number < 0 ? -1 : 1; }

int random_sign(Random& random);
// A whole number from `low` to `high` other than `excluded`, unless the range holds no other.
int different_random(Random& random, int low, int high, std::optional<int> excluded);

void shuffle_array(Random& random, auto& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    std::swap(list[last], list[random.between(0, last)]);
  }
}

// The pieces between separators. Empty pieces count, except at the very start and the very end.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");
// Changes ASCII letters only.
std::string lower_case(std::string_view text);

}  // namespace quillbee::core
