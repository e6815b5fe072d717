#pragma once

#include <memory>

namespace quillbee::simulator {

// An OpenGL ES 2 context. What was made in it goes with it.
class GlContext {
 public:
  virtual ~GlContext() = default;

  virtual void make_current() = 0;
};

// Needs neither a display nor a graphics card. Throws when the machine has no driver for it.
std::unique_ptr<GlContext> make_headless_context();

}  // namespace quillbee::simulator
