#pragma once

#include <set>

#include "engine/draw_list.h"
#include "simulator/gl/batches.h"
#include "simulator/gl/gl_textures.h"
#include "simulator/gl/pipelines.h"
#include "simulator/gl/programs.h"

namespace quillbee::simulator {

// A texture that lists are drawn into, with its top row first. It belongs to the context, which frees it.
struct Canvas {
  GLuint texture = 0;
  GLuint framebuffer = 0;
  Size size;

  static Canvas make(Size size);
  // The context must be current.
  void remove();
};

// Draws lists in the context that was current when it was made, which must be current for every call.
class Renderer {
 public:
  Renderer();

  // The first list also shows the driver every pipeline of the game, which takes a while.
  void draw(const DrawList& list, const Canvas& canvas);
  std::size_t texture_memory() const { return textures_.bytes(); }
  // Copies the canvas into an area of the window, given in its pixels, and blackens the rest.
  void present(const Canvas& canvas, const Rect& area);
  // Those that lists have been drawn with, though the warm-up had not shown them to the driver.
  const std::set<Pipeline>& unwarmed() const { return unwarmed_; }

 private:
  GlTextures textures_;
  Programs programs_;
  bool is_cold_ = true;
  std::set<Pipeline> warmed_;
  std::set<Pipeline> unwarmed_;
};

}  // namespace quillbee::simulator
