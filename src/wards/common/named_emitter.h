#pragma once

#include <string>

#include "engine/emitter.h"
#include "engine/group.h"

namespace quillbee::wards {

// An emitter of one type of particle.
struct EmitterRecipe {
  std::string name;
  std::string type_name;
  ParticleType type;
  Emission emission;
  double direction = 180;
};

// The particle package may be cleaned up at any time, so the emitter is built in the layer whenever it is missing.
Emitter& named_emitter(Group& layer, const EmitterRecipe& recipe);

}  // namespace quillbee::wards
