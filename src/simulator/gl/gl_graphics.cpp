#include "simulator/gl/gl_graphics.h"

namespace quillbee::simulator {

class Renderer {};

GlGraphics::GlGraphics(const Display& display, GlContext* window) : display_(display), context_(window) {}
GlGraphics::~GlGraphics() = default;
Bitmap GlGraphics::capture(const DrawList& /*list*/) { throw std::runtime_error("this build cannot draw"); }
std::size_t GlGraphics::texture_memory() const { return 0; }
GlGraphics::Limits GlGraphics::limits() { return {}; }

}  // namespace quillbee::simulator
