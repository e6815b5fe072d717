#include "simulator/gl/gl_graphics.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "simulator/gl/renderer.h"

namespace quillbee::simulator {
namespace {

// Each scene frees megabytes of pixels, and the next needs as many. Memory that has gone back to the system, or
// lies in another thread's heap, would have to be faulted in again, which takes longer than filling it.
void keep_freed_memory() {
  constexpr int megabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
  mallopt(M_TRIM_THRESHOLD, 32 * megabyte);  // about one scene's worth; with more the heap creeps up over a day
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace

GlGraphics::GlGraphics(const Display& display, GlContext* window) : display_(display), context_(window) {
  keep_freed_memory();
}

GlGraphics::~GlGraphics() = default;

Renderer& GlGraphics::renderer() {
  if (!context_) {
    headless_ = make_headless_context();
    context_ = headless_.get();
  }
  context_->make_current();
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  return *renderer_;
}

// Through a canvas as a snapshot is drawn, because a driver compiles code for each kind of framebuffer.
void GlGraphics::draw_in_window(const DrawList& list, const Rect& area) {
  const Rect pixels{std::round(area.left), std::round(area.top), std::round(area.right), std::round(area.bottom)};
  if (pixels.width() <= 0 || pixels.height() <= 0) return;
  Renderer& current = renderer();
  if (in_window_.size != pixels.size()) {
    in_window_.remove();
    in_window_ = Canvas::make(pixels.size());
  }
  current.draw(list, in_window_);
  current.present(in_window_, pixels);
}

void GlGraphics::draw_off_screen(const DrawList& list) {
  Renderer& current = renderer();
  if (off_screen_.framebuffer == 0) off_screen_ = Canvas::make({display_.width, display_.height});
  current.draw(list, off_screen_);
  glFinish();
}

Bitmap GlGraphics::capture(const DrawList& list) {
  draw_off_screen(list);
  Bitmap bitmap{.width = display_.width, .height = display_.height};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height * 4);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

std::size_t GlGraphics::texture_memory() const { return renderer_ ? renderer_->texture_memory() : 0; }

std::vector<std::string> GlGraphics::unwarmed() const {
  std::vector<std::string> all;
  if (renderer_) std::ranges::transform(renderer_->unwarmed(), std::back_inserter(all), describe);
  return all;
}

GlGraphics::Limits GlGraphics::limits() {
  renderer();
  Limits limits;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.texture_size);
  glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &limits.texture_units);
  return limits;
}

}  // namespace quillbee::simulator
