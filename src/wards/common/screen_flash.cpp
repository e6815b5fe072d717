/*
 * Blinks the cover with two chained transitions, 50 ms up and 100 ms down, after which `reset`
 * calls itself with one blink fewer until none is left.
 */
#include "wards/common/screen_flash.h"

#include "engine/engine.h"

namespace quillbee::wards {

ScreenFlash::ScreenFlash(Group& parent) : Rectangle(parent, parent.engine().screen.visible().grown(50)) { alpha = 0; }

void ScreenFlash::reset(int blinks, Millis delay) {
  cancel_transition("white");
  alpha = 0;
  if (blinks == 0) return;
  animate("white", *this, {.alpha = 1, .time = 50ms, .delay = delay}, [this, blinks] {
    // The inner `reset` gets no delay, so only the first blink waits.
    animate("white", *this, {.alpha = 0, .time = 100ms}, [this, blinks] { reset(blinks - 1); });
  });
}

}  // namespace quillbee::wards
