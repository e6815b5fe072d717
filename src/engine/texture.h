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

// Pixels that are made only when they are first drawn, so a game that nobody watches decodes nothing.
class Texture {
 public:
  // What the graphics device keeps for a texture; it goes with the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  // The source answers an empty bitmap when it fails; such a texture draws nothing.
  explicit Texture(std::function<Bitmap()> source) : source_(std::move(source)) {}

  Bitmap produce() const { return source_(); }

  std::unique_ptr<Upload> upload;

 private:
  std::function<Bitmap()> source_;
};

}  // namespace quillbee
