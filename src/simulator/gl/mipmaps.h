#pragma once

#include "simulator/gl/gl_textures.h"

namespace quillbee::simulator {

// Makes the smaller levels of a texture that has none, of the pixels read back from its largest, as the driver
// would but for a rare step of one or two: each pixel is sampled smoothly at its middle and rounded as it does.
// The driver's own way compiles code for each kind of picture, and does so again at every launch, and it draws
// each level in a pass of its own. Needs a context that can limit the levels that are read.
void make_mipmaps(GlTexture& texture);

}  // namespace quillbee::simulator
