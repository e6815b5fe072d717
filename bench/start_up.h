#pragma once

#include "engine/clock.h"

namespace quillbee::bench {

// From the end of the game's fixed delay until the menu's first frame is drawn, on a first launch. Only the first
// game of a process pays for all that a real launch does, such as finding the fonts.
Millis measure_start_up();

}  // namespace quillbee::bench
