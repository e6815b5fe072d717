// Filters that set a picture in motion. Put one into `Engine::filters` under its name, and then give a figure
// the effect `Filter{name}`. Their parameters are "amount", "intensity", "speed" and "offset".
#pragma once

#include "engine/effects.h"

namespace quillbee::core::shaders {

// "flag_shader": a flag that waves up and down.
FilterDefinition shader_flag();
// "flag_shader_h": a flag that waves sideways.
FilterDefinition shader_flag_h();
// "water_shader": ripples, whatever the parameters.
FilterDefinition shader_water();

}  // namespace quillbee::core::shaders
