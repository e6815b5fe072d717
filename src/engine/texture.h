#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quillbee {

// Rows from the top, four bytes a pixel (red, green, blue, alpha), premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Pixels that are made no sooner than a device is told of them: when they are first drawn, or ahead of that when a
// draw list tells of them as coming. A game that nobody watches decodes nothing.
class Texture {
 public:
  // What the graphics device keeps for a texture; it goes with the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  struct Source {
    std::function<Bitmap()> produce;  // answers an empty bitmap when it fails; such a texture draws nothing
    // So the device may produce several at once, on threads of its own, and go on after the texture has gone: what
    // `produce` needs it holds itself.
    bool thread_safe = false;
    std::function<void()> on_failure;  // optional; called once, on the game's thread
  };

  explicit Texture(Source source) : source(std::move(source)) {}
  explicit Texture(std::function<Bitmap()> produce) : source{.produce = std::move(produce)} {}

  const Source source;
  std::unique_ptr<Upload> upload;
};

}  // namespace quillbee
