#pragma once

#include "engine/node.h"

namespace quillbee::wards {

// Too small to see, but not 0, which nothing could be divided by.
inline constexpr double vanishing_scale = 0.0001;

// Grows the node from nothing to the scale that it has.
inline void pop_in(Node& node, Millis time, Easing easing, Callback on_end = {}) {
  node.animate(node, {.scale = vanishing_scale, .time = time, .easing = easing, .mode = TweenMode::from},
               std::move(on_end));
}

}  // namespace quillbee::wards
