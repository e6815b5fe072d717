/*
 * Builds a texture's smaller levels on the processor. The largest level is read back through a
 * temporary framebuffer, then halved again and again, each result being uploaded and serving as
 * the source of the next. The halving filters across and then down, with positions and weights
 * worked out once for each column and row. The texture's context has to be current. Afterwards no
 * framebuffer object is bound, and the texture stays bound to the active unit.
 */
#include "simulator/gl/mipmaps.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillbee::simulator {
namespace {

constexpr int channels = 4;
constexpr int one = 256;  // the weight of a whole sample

// Where a smaller level's pixel samples the larger one along a side: between two pixels, the second with `weight`.
struct Tap {
  int first;
  int second;
  int weight;
};

// Maps the middle of each smaller pixel back onto the larger side. From 5 to 2, pixel 0 lands at
// 0.5 * 5 / 2 - 0.5 = 0.75, so it takes pixels 0 and 1 with weight 192; pixel 1 lands at 3.25 and
// takes 3 and 4 with weight 64. Halving an even side gives weight 128 throughout.
std::vector<Tap> taps(int from, int to) {
  std::vector<Tap> all;
  for (int pixel = 0; pixel < to; ++pixel) {
    const double at = (pixel + 0.5) * from / to - 0.5;
    const double first = std::floor(at);
    const int index = static_cast<int>(first);
    // A side that is already 1 has no second pixel: index + 1 is clamped back to 0, and the weight
    // is 0.
    all.push_back({std::clamp(index, 0, from - 1), std::clamp(index + 1, 0, from - 1),
                   static_cast<int>(std::lround((at - first) * one))});
  }
  return all;
}

// Half of `one` is added so that the division rounds to the nearest: 10 and 13 at weight 128 give
// 3072 / 256 = 12. With weights from 0 to 256 the result lies between the two samples, so it fits
// a byte.
std::uint8_t mix(int first, int second, int weight) {
  return static_cast<std::uint8_t>((first * (one - weight) + second * weight + one / 2) / one);
}

// The next smaller level.
Bitmap half_level(const Bitmap& level) {
  // A side of 1 stays 1 while the other goes on shrinking, as OpenGL demands of a complete set of
  // levels: 5 x 3, then 2 x 1, then 1 x 1.
  const int width = std::max(level.width / 2, 1);
  const int height = std::max(level.height / 2, 1);
  const std::vector<Tap> across = taps(level.width, width);
  const std::vector<Tap> down = taps(level.height, height);

  // Across first, rounded to a whole step as the driver does.
  std::vector<std::uint8_t> rows(static_cast<size_t>(level.height) * width * channels);
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* source = level.pixels.data() + static_cast<size_t>(y) * level.width * channels;
    std::uint8_t* row = rows.data() + static_cast<size_t>(y) * width * channels;
    for (int x = 0; x < width; ++x) {
      const auto [first, second, weight] = across[x];
      for (int channel = 0; channel < channels; ++channel) {
        row[x * channels + channel] =
            mix(source[first * channels + channel], source[second * channels + channel], weight);
      }
    }
  }
  Bitmap half{
      .width = width, .height = height, .pixels = std::vector<std::uint8_t>(rows.size() / level.height * height)};
  const size_t row_size = static_cast<size_t>(width) * channels;
  for (int y = 0; y < height; ++y) {
    const auto [first, second, weight] = down[y];
    const std::uint8_t* upper = rows.data() + first * row_size;
    const std::uint8_t* lower = rows.data() + second * row_size;
    std::uint8_t* target = half.pixels.data() + y * row_size;
    for (size_t value = 0; value < row_size; ++value) {
      target[value] = mix(upper[value], lower[value], weight);
    }
  }
  return half;
}

}  // namespace

void make_mipmaps(GlTexture& texture) {
  Bitmap level{.width = static_cast<int>(texture.pixels.width), .height = static_cast<int>(texture.pixels.height)};
  level.pixels.resize(static_cast<size_t>(level.width) * level.height * channels);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
  glReadPixels(0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
  glDeleteFramebuffers(1, &framebuffer);

  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 0);  // read only as itself until it is bound for more
  for (GLint number = 1; level.width > 1 || level.height > 1; ++number) {
    level = half_level(level);
    glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
  // Besides counting the memory, this marks the levels as present; otherwise the first bind with
  // mipmaps would have the driver generate them again.
  texture.count_mipmaps();
}

}  // namespace quillbee::simulator
