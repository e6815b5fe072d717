#pragma once

#include <cstddef>

#include "engine/draw_list.h"

namespace quillbee {

// The device's drawing. The host itself puts `Engine::paint` on the screen; this is what the engine asks for.
class Graphics {
 public:
  virtual ~Graphics() = default;

  // Draws off screen, at the screen's size in pixels. May be called while another list is being drawn.
  virtual Bitmap capture(const DrawList& list) = 0;
  // Bytes held by the textures that are uploaded now.
  virtual std::size_t texture_memory() const = 0;
};

}  // namespace quillbee
