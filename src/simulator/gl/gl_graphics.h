#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/graphics.h"
#include "engine/screen.h"
#include "simulator/gl/gl_context.h"
#include "simulator/gl/renderer.h"

namespace quillbee::simulator {

// Drawing through OpenGL ES 2, which is not started before the first picture is asked for.
class GlGraphics : public Graphics {
 public:
  struct Limits {
    int texture_size = 0;
    int texture_units = 0;
  };

  // Without a window's context it makes a headless one.
  GlGraphics(const Display& display, GlContext* window);
  ~GlGraphics() override;

  Bitmap capture(const DrawList& list) override;
  std::size_t texture_memory() const override;
  Limits limits();
  // What the game has drawn with that the warm-up had not shown the driver, each once, in words for a developer.
  std::vector<std::string> unwarmed() const;

  // Fills an area in the middle of the window, given in its pixels, and blackens the rest.
  void draw_in_window(const DrawList& list, const Rect& area);
  // Returns when the picture is complete, but does not read it back: all the work of one frame, for measuring.
  void draw_off_screen(const DrawList& list);

 private:
  Renderer& renderer();

  Display display_;
  std::unique_ptr<GlContext> headless_;
  GlContext* context_;
  std::unique_ptr<Renderer> renderer_;
  // Framebuffers of textures, once there are any: one of the display's size, and one of the window's picture.
  Canvas off_screen_;
  Canvas in_window_;
};

}  // namespace quillbee::simulator
