#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace quillbee::simulator {

// A part of a picture that has something to show.
struct Patch {
  Rect area;    // in fractions of the picture's size
  bool opaque;  // so it needs no blending, and hides what lies below
};

// A few rectangles that do not overlap and leave out the picture's empty stretches. Without a graphics card a
// frame costs by the pixel, and most of a large cut-out picture is either empty or solid.
std::vector<Patch> find_patches(const Bitmap& bitmap);

}  // namespace quillbee::simulator
