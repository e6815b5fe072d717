/*
 * Works out the scale from pixels to content units and, from it, the areas around the content.
 */
#include "engine/screen.h"

#include <algorithm>

namespace quillbee {

// For 720 by 1408 pixels the smaller scale, 720 / 320 = 2.25, wins, and `whole` is about 626 units
// high. Later members use earlier ones, so their declaration order matters.
Screen::Screen(const Display& display)
    : pixels_per_unit(std::min(display.width / content.width, display.height / content.height)),
      whole(Rect::around(centre, {display.width / pixels_per_unit, display.height / pixels_per_unit})),
      safe{whole.left, whole.top + display.unsafe_top / pixels_per_unit, whole.right,
           whole.bottom - display.unsafe_bottom / pixels_per_unit},
      origin(whole.left, whole.top) {}

}  // namespace quillbee
