#pragma once

#include "engine/group.h"
#include "engine/shape.h"

namespace quillbee::wards {

// A white cover over the whole screen, unseen between flashes. It never holds up a touch.
class ScreenFlash : public Rectangle {
 public:
  explicit ScreenFlash(Group& parent);

  // Blinks white, in place of a flash that is still running.
  void reset(int blinks = 2, Millis delay = 0ms);
};

// Lies above all that the scene holds so far, its buttons too.
inline ScreenFlash& new_explosion(Group& scene) { return scene.add<ScreenFlash>(); }

}  // namespace quillbee::wards
