// The burst of glints that praises a win or a delivery.
#pragma once

#include <string_view>

#include "engine/emitter.h"
#include "engine/group.h"

namespace quillbee::wards {

// The defaults are those of a department's last step.
struct SparkleStyle {
  std::string_view emitter = "SparkleEmmiter";
  std::string_view type = "ShineEnd";
  double speed = 130;
  double speed_variation = 120;
  double fade_out_speed = -1.25;
  Millis fade_out_delay = 600ms;
  bool kill_outside_screen = false;
  Emission emission{.rate = 80, .duration = 300ms};
};

// The emitter is made in the layer when the particle package does not have it; later calls only move and restart it.
void sparkle(Group& layer, Point at, const SparkleStyle& style = {});

}  // namespace quillbee::wards
