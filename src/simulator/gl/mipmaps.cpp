#include "simulator/gl/mipmaps.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "simulator/gl/batches.h"

namespace quillbee::simulator {
namespace {

struct Sides {
  int width;
  int height;
};

Sides half(Sides sides) { return {std::max(sides.width / 2, 1), std::max(sides.height / 2, 1)}; }

// So that its draws share the pipeline of most pictures: 2 is a power of two, and so is 1.
int no_power_of_two(int side) {
  return std::has_single_bit(static_cast<unsigned>(side)) ? std::max(side + 1, 3) : side;
}

GLuint new_texture(Sides sides) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sides.width, sides.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  return name;
}

// Draws the bound texture, or the part of it from its corner to `extent`, over the whole of a cleared level.
void draw_level(GLuint texture, int level, Sides sides, std::array<float, 2> extent) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  glViewport(0, 0, sides.width, sides.height);
  glClear(GL_COLOR_BUFFER_BIT);
  const auto corner = [extent](float x, float y) { return GlVertex{x, y, x * extent[0], y * extent[1], {1, 1, 1, 1}}; };
  const std::array square{corner(0, 0), corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 1), corner(1, 0)};
  glBufferData(GL_ARRAY_BUFFER, sizeof(square), square.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, square.size());
}

}  // namespace

void make_mipmaps(GlTexture& texture, const Program& plain) {
  std::vector<Sides> levels;  // from level 1 on
  for (Sides sides{static_cast<int>(texture.pixels.width), static_cast<int>(texture.pixels.height)};
       sides.width > 1 || sides.height > 1;) {
    levels.push_back(sides = half(sides));
  }
  glBindTexture(GL_TEXTURE_2D, texture.name());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, 0);  // it is read only as itself, until it is bound
  for (size_t level = 1; level <= levels.size(); ++level) {
    const auto [width, height] = levels[level - 1];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }

  // Each level but the last is drawn into a scratch picture too, which the next is drawn of: reading one level of
  // a texture needs a way of limiting it that draws, and pictures, of their own.
  const Sides scratch_sides =
      levels.empty() ? Sides{3, 3} : Sides{no_power_of_two(levels[0].width), no_power_of_two(levels[0].height)};
  const std::array scratch{new_texture(scratch_sides), new_texture(scratch_sides)};
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(plain.name);
  glUniform4f(plain.view, 2, 2, -1, -1);  // from the unit square, the top row first as in a bitmap
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(0, 0, 0, 0);

  GLuint source = texture.name();
  std::array<float, 2> extent{1, 1};
  for (size_t level = 1; level <= levels.size(); ++level) {
    const Sides sides = levels[level - 1];
    glBindTexture(GL_TEXTURE_2D, source);
    draw_level(texture.name(), static_cast<int>(level), sides, extent);
    if (level == levels.size()) break;
    source = scratch.at(level % 2);
    draw_level(source, 0, sides, extent);
    extent = {static_cast<float>(sides.width) / static_cast<float>(scratch_sides.width),
              static_cast<float>(sides.height) / static_cast<float>(scratch_sides.height)};
  }
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(scratch.size(), scratch.data());
  texture.count_mipmaps();
}

}  // namespace quillbee::simulator
