/*
 * Draws a random sign, and a random number that avoids a given one.
 */
#include "core/tools/chance.h"

namespace quillbee::core {

int random_sign(Random& random) { return random.between(1, 100) <= 50 ? 1 : -1; }

int different_random(Random& random, int low, int high, std::optional<int> excluded) {
  // Redraws on a clash. A range of one number cannot redraw, so it answers that number even if
  // excluded.
  int number = random.between(low, high);
  while (number == excluded && low < high) number = random.between(low, high);
  return number;
}

}  // namespace quillbee::core
