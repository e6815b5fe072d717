#pragma once

#include "engine/draw_list.h"
#include "simulator/gl/batches.h"
#include "simulator/gl/gl_textures.h"
#include "simulator/gl/programs.h"
#include "simulator/gl/warm_up.h"

namespace quillbee::simulator {

// Where a picture goes.
struct Target {
  GLuint framebuffer = 0;
  Rect area;                   // in whole pixels; all around it turns black
  bool top_row_first = false;  // as a bitmap has it; a window has its bottom row first
};

// Draws lists in the context that was current when it was made, which must be current for every call.
class Renderer {
 public:
  Renderer();

  void draw(const DrawList& list, const Target& target);
  std::size_t texture_memory() const { return textures_.bytes(); }

 private:
  GlTextures textures_;
  Programs programs_;
  WarmUp warm_up_;
};

}  // namespace quillbee::simulator
