// Turns a draw list into as few and as small GL draws as give the same picture.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "simulator/gl/gl_textures.h"

namespace quillbee::simulator {

struct GlVertex {
  float x, y;
  float u, v;
  std::array<float, 4> color;  // premultiplied; without alpha it adds
};

enum class Mixing { replace, over, multiply };

// All that is the same for the triangles of one GL draw.
struct Material {
  GlTexture* texture = nullptr;
  Sampling sampling;
  double mipmap_bias = 0;     // how many levels coarser than the screen needs a blur reads its picture
  std::optional<Rect> frame;  // the part of the texture that samples are held within
  Mixing mixing = Mixing::over;
  int stencil = -1;
  const decltype(Draw::effect)* effect = nullptr;

  bool operator==(const Material&) const = default;
};

// A stencil that the shader applies, because a scissor cannot.
struct Limit {
  Transform to_unit;
  GlTexture* mask = nullptr;
};

struct Batch {
  Material material;
  int first_vertex = 0;
  int vertex_count = 0;
};

struct Batches {
  std::vector<GlVertex> vertices;
  std::vector<Batch> batches;
  bool hides_background = false;
};

// Uploads the textures that are not there yet. The batches point into the list.
Batches make_batches(const DrawList& list, double pixels_per_unit, GlTextures& textures);

}  // namespace quillbee::simulator
