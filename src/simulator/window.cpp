#include "simulator/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/image_codec.h"
#include "simulator/simulator.h"

namespace quillbee::simulator {
namespace {

constexpr double share_of_desktop = 0.9;  // leaves room for the title bar

[[noreturn]] void fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool is_set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The largest rectangle of that shape, in the middle of the room.
Rect fitted(Size shape, Size room) {
  const double scale = std::min(room.width / shape.width, room.height / shape.height);
  return Rect::around(Rect::at({}, room).centre(), shape * scale);
}

Size opening_size(Size screen) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
  const Size largest = fitted(screen, Size{desktop.w, desktop.h} * share_of_desktop).size();
  return largest.width < screen.width ? largest : screen;
}

Size measured(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

// The leak sanitizer looks for lost memory once the program has ended, by which time SDL has unloaded the OpenGL
// driver. What the driver still held would then look lost, from a library that nobody can name any more, so in a
// sanitized build every library stays loaded until the end.
void keep_libraries_loaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (library->dlpi_name != nullptr && *library->dlpi_name != '\0') {
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
#endif
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL would settle for a driver that shows nothing. The environment's own choice still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, is_set("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The first finger on a touch screen arrives as the mouse, and further fingers not at all.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on; without one, use --headless --script FILE");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const Options& options) : screen_size_(options.display.width, options.display.height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

  const Size size = opening_size(screen_size_);
  window_.reset(SDL_CreateWindow("Quillbee", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) fail("cannot open a window");
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) fail("cannot start OpenGL ES 2");
  keep_libraries_loaded();
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  set_icon(options);
}

void Window::set_icon(const Options& options) {
  Bitmap icon = decode_image(Files(options.resources, options.documents).read("images/icon.png").value_or(""));
  if (icon.pixels.empty()) return;
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::make_current() { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

void Window::show(Simulator& simulator) {
  const Size pixels = measured(window_.get(), SDL_GL_GetDrawableSize);
  simulator.graphics().draw_in_window(simulator.paint(), fitted(screen_size_, pixels));
  SDL_GL_SwapWindow(window_.get());
}

Point Window::to_content(Point mouse, const Screen& screen) const {
  const Rect area = fitted(screen_size_, measured(window_.get(), SDL_GetWindowSize));
  // Beside the picture the finger stays at its edge, as it would on a real screen.
  return screen.whole.point_at({std::clamp((mouse.x - area.left) / area.width(), 0.0, 1.0),
                                std::clamp((mouse.y - area.top) / area.height(), 0.0, 1.0)});
}

}  // namespace quillbee::simulator
