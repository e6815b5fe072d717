#pragma once

#include "core/object.h"

namespace quillbee::hub {

// The hall's sliding doors. They begin by sliding shut, and open for as long as a finger is on them.
class Doors : public core::Object {
 public:
  Doors(Group& parent, core::Context& core);

  void open_doors(bool open, bool instant = false);

 private:
  struct Wing {
    Node& picture;
    double side;  // 1 opens to the right, -1 to the left
    Transition slide;
  };

  bool touch(const TouchEvent& touch);

  std::array<Wing, 2> wings_;
  Timer close_door_delay_;
};

}  // namespace quillbee::hub
