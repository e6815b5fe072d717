#pragma once

#include <functional>
#include <optional>

#include "engine/clock.h"
#include "engine/easing.h"
#include "engine/geometry.h"

namespace quillbee {

enum class TweenMode {
  to,    // from the node's values to the given ones
  by,    // the given values are added to the node's
  from,  // the node jumps to the given values at once and returns to those it had
};

// What a transition changes, and how. Properties that are not given are left alone.
struct Tween {
  std::optional<Point> position;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> scale;  // both axes
  std::optional<double> x_scale;
  std::optional<double> y_scale;
  std::optional<double> rotation;
  std::optional<double> alpha;

  Millis time = 500ms;
  Millis delay{};
  Easing easing = Easing::linear;
  TweenMode mode = TweenMode::to;

  // Runs after the delay; the start values are read after it.
  std::function<void()> on_start;
  // Gets the eased progress on every frame, to drive anything else: corners, a mask, a colour.
  std::function<void(double)> on_step;
};

}  // namespace quillbee
