// Turns outlines into triangles with smoothed edges. `pixel` is the size of a screen pixel in content units.
#pragma once

#include <span>
#include <vector>

#include "engine/draw_list.h"

namespace quillbee {

// The inside of an outline that does not cross itself.
void tessellate_fill(std::span<const Point> outline, const Transform& to_content, double pixel,
                     std::vector<Vertex>& triangles);
// A band of `width`, in the outline's own units, centred on it.
void tessellate_stroke(std::span<const Point> outline, bool closed, double width, const Transform& to_content,
                       double pixel, std::vector<Vertex>& triangles);

}  // namespace quillbee
