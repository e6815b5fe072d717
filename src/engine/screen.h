#pragma once

#include "engine/geometry.h"

namespace quillbee {

// A device's screen, in pixels.
struct Display {
  int width = 720;
  int height = 1408;
  int unsafe_top = 0;
  int unsafe_bottom = 0;
};

// The screen in content units: the content area is scaled to fit and centred, and the rest lies around it.
struct Screen {
  static constexpr Size content{320, 480};
  static constexpr Point centre{content.width / 2, content.height / 2};
  // "-hd" pictures are used from this many pixels per unit.
  static constexpr double hd_threshold = 1.75;

  explicit Screen(const Display& display);

  double pixels_per_unit;
  Rect whole;  // all that the device shows
  Rect safe;   // the part that no notch or rounded corner covers
  // The top-left corner that layout works from. It starts as that of `whole`; the game may move it inwards.
  Point origin;

  // From the origin to its mirror image.
  Rect visible() const { return {origin.x, origin.y, content.width - origin.x, content.height - origin.y}; }
  bool uses_hd() const { return pixels_per_unit >= hd_threshold; }
};

}  // namespace quillbee
