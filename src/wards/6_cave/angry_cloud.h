#pragma once

#include "engine/image.h"
#include "wards/6_cave/rescuer.h"

namespace quillbee::wards {

// What the rescuer thinks of a bump on the head. It hangs over him, on the side that he leans away from.
class AngryCloud : public Image {
 public:
  AngryCloud(Group& layer, const Rescuer& rescuer);

  // Puffs up, stays for a second and shrinks away.
  void show();
  bool swearing_active() const { return visible; }
  // For every frame while it shows.
  void follow_head();

 private:
  const Rescuer& rescuer_;
};

}  // namespace quillbee::wards
