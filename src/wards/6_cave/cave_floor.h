#pragma once

#include <array>

#include "engine/group.h"
#include "engine/image.h"

namespace quillbee::wards {

// A patient, 1 to 8, who waits sadly for the rescuer. Its anchor is between its feet.
class LostChild : public Image {
 public:
  LostChild(Group& parent, int id, Point feet);

  void cheer_up();

 private:
  int id_;
};

// The bottom of the cave, with two different children on it. It is built below the screen, and belongs at y 0.
class CaveFloor : public Group {
 public:
  CaveFloor(Group& layer, const Rect& screen);

  // The one on the right is the first.
  LostChild& child(size_t index) const { return *lost_.at(index); }

 private:
  std::array<LostChild*, 2> lost_{};
};

}  // namespace quillbee::wards
