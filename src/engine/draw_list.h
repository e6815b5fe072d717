// A finished description of one picture. It refers to no node, so it can be kept and drawn later.
#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "engine/effects.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace quillbee {

struct Vertex {
  float x, y;      // content coordinates
  float u, v;      // in the texture, from 0 to 1
  float coverage;  // multiplies the colour; falls to 0 across a smoothed edge
};

// Limits draws to a rectangle, and within it to the bright parts of a texture if there is one.
struct Stencil {
  Transform to_unit;  // from content coordinates to the rectangle's 0 to 1
  std::shared_ptr<Texture> texture;
  int outer = -1;  // the stencil that limits this one too
};

struct BoundFilter {
  const FilterDefinition* definition = nullptr;
  std::array<float, 4> parameters{};
};

// A blur whose kernel is measured in fractions of the texture's width and height.
struct BoundBlur {
  Point kernel;
};

struct Draw {
  std::shared_ptr<Texture> texture;  // none for a plain fill
  Color color;                       // with the alpha of the node and its ancestors
  Blend blend = Blend::normal;
  std::variant<std::monostate, Monotone, BoundBlur, BoundFilter> effect;
  bool repeat = false;  // texture coordinates beyond 0 to 1 wrap around
  int stencil = -1;
  int first_vertex = 0;
  int vertex_count = 0;  // three to a triangle
  // A parallelogram, whose six vertices are the corners top left, bottom left, bottom right, top left, bottom
  // right, top right. A device may draw less of it where it knows the rest to be transparent.
  bool is_quad = false;
};

struct DrawList {
  Rect view;  // the content coordinates of the screen's edges
  Color background;
  double seconds = 0;
  std::vector<Vertex> vertices;
  std::vector<Stencil> stencils;
  std::vector<Draw> draws;  // bottom to top
  // Textures made since the last list, which may be drawn soon. A device can prepare them ahead, but must not
  // keep them alive.
  std::vector<std::weak_ptr<Texture>> coming;
};

}  // namespace quillbee
