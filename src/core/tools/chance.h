#pragma once

#include <iterator>
#include <optional>
#include <utility>

#include "engine/random.h"

namespace quillbee::core {

int random_sign(Random& random);
// A whole number from `low` to `high` other than `excluded`, unless the range holds no other.
int different_random(Random& random, int low, int high, std::optional<int> excluded);

void shuffle_array(Random& random, auto& list) {
  for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
    std::swap(list[last], list[random.between(0, last)]);
  }
}

}  // namespace quillbee::core
