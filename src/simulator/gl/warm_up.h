#pragma once

#include <vector>

#include "engine/texture.h"
#include "simulator/gl/batches.h"

namespace quillbee::simulator {

// A driver compiles code for each material when it first meets it, and that can take several frames' time. So the
// usual ones are shown to it while there is nothing else to draw, as there is not for a moment after the launch.
class WarmUp {
 public:
  WarmUp();

  // Draws no pixel. Empty once all materials have had their turn.
  Batches next_step(GlTextures& textures);

 private:
  std::vector<Material> materials(GlTextures& textures);

  std::vector<Texture> samples_;
  size_t steps_taken_ = 0;
};

}  // namespace quillbee::simulator
