/*
 * Gives the process an OpenGL ES 2 context that draws without a window, through EGL's surfaceless
 * platform. The constructor either ends with a context or throws, so the other methods do not
 * check for one. No surface is ever bound to it, so pictures have to be drawn into a framebuffer
 * object.
 */
#include "simulator/gl/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace quillbee::simulator {
namespace {

class HeadlessContext : public GlContext {
 public:
  HeadlessContext() {
    constexpr std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version.data());
    }
    if (context_ == EGL_NO_CONTEXT) throw std::runtime_error("cannot start OpenGL ES 2 without a window");
  }
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  // The display stays initialised: all contexts of the process share it.
  ~HeadlessContext() override {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

  void make_current() override {
    // EGL flushes the context that was current when it is asked to switch, so a repeated call on
    // the same thread skips that.
    if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  }

 private:
  EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> make_headless_context() { return std::make_unique<HeadlessContext>(); }

}  // namespace quillbee::simulator
