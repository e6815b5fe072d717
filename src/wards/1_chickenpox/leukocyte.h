#pragma once

#include "engine/group.h"
#include "engine/sprite.h"

namespace quillbee::wards {

// A white cell in boxing gloves, at the foot of a lane.
class Leukocyte : public Group {
 public:
  Leukocyte(Group& layer, Point at, Millis idle_delay);

  bool punch_done() const { return idle_.visible; }
  // One punch, with either hand; for a boxer whose last punch is done.
  void box();
  void flinch();

 private:
  Sprite& idle_;
  Sprite& box_r_;
  Sprite& box_l_;
};

}  // namespace quillbee::wards
