#pragma once

#include "engine/group.h"
#include "wards/6_cave/side.h"

namespace quillbee::wards {

// A shelf of rock on one wall of the cave, with glinting spikes of a random kind that point to the middle.
class Ledge : public Group {
 public:
  Ledge(Group& layer, Side own_side, double y);

  const Side side;

  // Where the spikes hurt, in content coordinates.
  Circle injury_circle() const { return {local_to_content(injury_centre_), 35}; }

 private:
  Point injury_centre_;
};

}  // namespace quillbee::wards
