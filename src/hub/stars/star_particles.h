#pragma once

#include "engine/group.h"
#include "engine/particles.h"

namespace quillbee::hub {

// Each is built anew in the group, in place of any earlier one, and is not yet started.

// The sparkles behind a star that flies to the display.
Emitter& create_star_trail(Group& parent);
// The sparkles around the display's star when stars are spent.
Emitter& create_star_burst(Group& parent);

void delete_star_particles(Particles& particles);

}  // namespace quillbee::hub
