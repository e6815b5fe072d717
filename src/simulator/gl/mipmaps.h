#pragma once

#include "simulator/gl/gl_textures.h"
#include "simulator/gl/programs.h"

namespace quillbee::simulator {

// Makes the smaller levels of a texture that has none, each of the one above, by drawing over a cleared level with
// the program of plain pictures. A driver's own way compiles code for each kind of picture, and does so again at
// every launch; these draws need only what the warm-up has shown it. Needs a context that can limit the levels that
// are read; the vertex buffer's contents are lost.
void make_mipmaps(GlTexture& texture, const Program& plain);

}  // namespace quillbee::simulator
