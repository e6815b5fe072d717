#pragma once

#include <array>
#include <vector>

#include "engine/group.h"

namespace quillbee::wards {

// The endless rock of the cave, in three depths; the farther ones pass more slowly.
class Shaft {
 public:
  Shaft(Group& back, Group& front, const Rect& screen);

  // Moves the nearest walls up by the distance.
  void scroll(double distance);

 private:
  struct Column;
  // Two equal pieces, one below the other; the one that has left the screen goes to the bottom.
  struct Band {
    std::array<Group*, 2> pieces;
    double pace;  // as a share of the nearest walls'
  };

  void add_band(Group& layer, double top, double pace, const std::vector<Column>& columns);

  double screen_top_;
  std::vector<Band> bands_;
};

}  // namespace quillbee::wards
