#pragma once

#include "engine/random.h"

namespace quillbee::wards {

enum class Side { left = -1, right = 1 };

constexpr int sign(Side side) { return static_cast<int>(side); }
constexpr Side opposite(Side side) { return side == Side::left ? Side::right : Side::left; }

// Draws the wall on which each new ledge stands, following on from one on the right. The player never gets
// more than three in a row on one side.
class LedgeSides {
 public:
  Side next(Random& random) {
    Side side = random.between(1, 2) == 1 ? Side::right : Side::left;
    if (side == prev_shelf_side_ && shelf_same_side_counter_ == most_repeats) side = opposite(side);
    shelf_same_side_counter_ = side == prev_shelf_side_ ? shelf_same_side_counter_ + 1 : 0;
    return prev_shelf_side_ = side;
  }

 private:
  static constexpr int most_repeats = 2;

  Side prev_shelf_side_ = Side::right;
  int shelf_same_side_counter_ = 0;
};

}  // namespace quillbee::wards
