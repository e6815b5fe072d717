#pragma once

#include <SDL_video.h>

#include "simulator/c_handle.h"
#include "simulator/gl/gl_context.h"
#include "simulator/options.h"

namespace quillbee::simulator {

class Simulator;

// The desktop window in which the imitated screen shows, scaled to fit.
class Window : public GlContext {
 public:
  // Throws when there is no display.
  explicit Window(const Options& options);

  void make_current() override;
  void show(Simulator& simulator);
  // From the coordinates of the mouse.
  Point to_content(Point mouse, const Screen& screen) const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  void set_icon(const Options& options);

  Size screen_size_;
  Video video_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace quillbee::simulator
