#include "simulator/gl/batches.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "simulator/gl/pipelines.h"

namespace quillbee::simulator {
namespace {

// From this many texels to a pixel, plain smoothing skips texels and the picture sparkles.
constexpr double mipmap_threshold = 1.9;
// The mipmaps of a large sheet cost megabytes and a stalled frame, so it gets them only when the sparkle would show.
constexpr double large_sheet_threshold = 2.4;
constexpr double large_sheet_pixels = 1.5e6;
// In pixels. A smaller picture is drawn whole: its patches would cost more than they save.
constexpr double least_patched_area = 96 * 96;
constexpr Rect whole_texture{0, 0, 1, 1};

Point place_of(const Vertex& vertex) { return {vertex.x, vertex.y}; }
Point texel_of(const Vertex& vertex) { return {vertex.u, vertex.v}; }

Rect enclosing(std::span<const Vertex> vertices, Point (*point_of)(const Vertex&)) {
  Rect all = Rect::at(point_of(vertices.front()), {});
  for (const Vertex& vertex : vertices) all = all.united(Rect::at(point_of(vertex), {}));
  return all;
}

// Along the side of the first triangle that is shrunk the least: a mipmap must not blur the other.
double texels_per_unit(std::span<const Vertex> vertices, Size texture) {
  const auto along = [&](const Vertex& from, const Vertex& to) {
    const Point step = texel_of(to) - texel_of(from);
    return std::hypot(step.x * texture.width, step.y * texture.height) / distance(place_of(from), place_of(to));
  };
  return std::min(along(vertices[0], vertices[1]), along(vertices[1], vertices[2]));
}

// A blur takes seven samples each way. Read from a picture finer than their spacing, they show as a grid of ghosts.
// The margin is for the rounding to the nearest mipmap.
double texels_between_samples(const Draw& draw, Size texture) {
  const auto* blur = std::get_if<BoundBlur>(&draw.effect);
  constexpr double margin = 1.4;
  return blur ? margin * std::min(blur->kernel.x * texture.width, blur->kernel.y * texture.height) / 6 : 0;
}

// Two triangles that fill an upright rectangle, without smoothed edges.
bool is_solid_box(std::span<const Vertex> vertices) {
  if (vertices.size() != 6) return false;
  const Rect box = enclosing(vertices, place_of);
  return std::ranges::all_of(vertices, [&](const Vertex& vertex) {
    return vertex.coverage == 1 && (vertex.x == box.left || vertex.x == box.right) &&
           (vertex.y == box.top || vertex.y == box.bottom);
  });
}

class Batcher {
 public:
  Batcher(const DrawList& list, double pixels_per_unit, GlTextures& textures)
      : list_(list), pixels_per_unit_(pixels_per_unit), textures_(textures) {}

  Batches run() {
    for (const Draw& draw : list_.draws) {
      if (draw.vertex_count > 0) add(draw, std::span(list_.vertices).subspan(draw.first_vertex, draw.vertex_count));
    }
    return std::move(result_);
  }

 private:
  void add(const Draw& draw, std::span<const Vertex> vertices) {
    GlTexture* texture = draw.texture ? textures_.find(*draw.texture) : nullptr;
    if (draw.texture && !texture) return;
    take_look(draw, vertices, texture);

    const Rect bounds = enclosing(vertices, place_of);
    const bool is_large = bounds.width() * bounds.height() * pixels_per_unit_ * pixels_per_unit_ >= least_patched_area;
    if (!is_large || material_.effect) return add_triangles(vertices, false);
    if (!texture) return add_triangles(vertices, is_solid_box(vertices));
    if (draw.is_quad && material_.sampling == Sampling{}) return add_patches(vertices);
    const auto& patches = texture->patches;
    add_triangles(vertices, patches.size() == 1 && patches[0].opaque && patches[0].area == whole_texture);
  }

  void take_look(const Draw& draw, std::span<const Vertex> vertices, GlTexture* texture) {
    const auto channel = [&](double value) {
      return static_cast<float>(std::clamp(value, 0.0, 1.0) * draw.color.alpha);
    };
    color_ = {channel(draw.color.red), channel(draw.color.green), channel(draw.color.blue),
              channel(draw.blend == Blend::add ? 0 : 1)};
    material_ = {.texture = texture,
                 .mixing = draw.blend == Blend::multiply ? Mixing::multiply : Mixing::over,
                 .stencil = draw.stencil,
                 .effect = std::holds_alternative<std::monostate>(draw.effect) ? nullptr : &draw.effect};
    // Few pictures have sides that are powers of two, and a driver compiles code for each kind of picture, so the
    // opaque parts of those are blended like the rest.
    can_replace_ = color_[3] == 1 && draw.blend == Blend::normal && draw.stencil < 0 &&
                   (!texture || PictureKind::of(texture->pixels) == PictureKind{});
    if (texture) choose_sampling(draw, vertices);
  }

  void choose_sampling(const Draw& draw, std::span<const Vertex> vertices) {
    const Size pixels = material_.texture->pixels;
    const double plain_shrink = texels_per_unit(vertices, pixels) / pixels_per_unit_;
    const double shrink = std::max(plain_shrink, texels_between_samples(draw, pixels));
    if (shrink > plain_shrink) material_.mipmap_bias = std::log2(shrink / plain_shrink);
    const bool is_large = pixels.width * pixels.height >= large_sheet_pixels;
    material_.sampling = {.repeat = draw.repeat,
                          .mipmaps = shrink >= (is_large ? large_sheet_threshold : mipmap_threshold)};

    // Mipmaps and effects reach further than plain smoothing does, into the neighbours of a sheet's frame.
    const Rect source = enclosing(vertices, texel_of);
    if (draw.repeat || source == whole_texture || !(material_.sampling.mipmaps || material_.effect)) return;
    const double reach = material_.sampling.mipmaps ? 2 * shrink : 0;
    material_.frame = Rect::around(source.centre(), {std::max(source.width() - 2 * reach / pixels.width, 0.0),
                                                     std::max(source.height() - 2 * reach / pixels.height, 0.0)});
  }

  // Of a quad, only what is not empty.
  void add_patches(std::span<const Vertex> quad) {
    const Rect source = enclosing(quad, texel_of);
    std::vector<Patch> parts;
    for (const auto& [area, opaque] : material_.texture->patches) {
      const Rect part = area.intersected(source);
      if (part.width() > 0 && part.height() > 0) parts.push_back({part, opaque});
    }
    if (parts.empty()) return;

    // Slanted patches of different sizes would not meet exactly, so a turned picture is only trimmed.
    if (!is_solid_box(quad)) {
      for (const Patch& part : parts) parts[0].area = parts[0].area.united(part.area);
      return add_part(quad, {parts[0].area, false});
    }
    std::ranges::partition(parts, &Patch::opaque);
    for (const Patch& part : parts) add_part(quad, part);
  }

  void add_part(std::span<const Vertex> quad, const Patch& part) {
    const Vertex& origin = quad[0];
    const Point down = (place_of(quad[1]) - place_of(origin)) / (quad[1].v - origin.v);
    const Point across = (place_of(quad[5]) - place_of(origin)) / (quad[5].u - origin.u);
    const auto corner = [&](double u, double v) {
      const Point place = place_of(origin) + across * (u - origin.u) + down * (v - origin.v);
      return Vertex{static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(u),
                    static_cast<float>(v), 1};
    };
    const auto [left, top, right, bottom] = part.area;
    add_triangles(std::array{corner(left, top), corner(left, bottom), corner(right, bottom), corner(left, top),
                             corner(right, bottom), corner(right, top)},
                  part.opaque);
  }

  void add_triangles(std::span<const Vertex> vertices, bool opaque) {
    Material material = material_;
    if (opaque && can_replace_) {
      material.mixing = Mixing::replace;
      if (fills_view(vertices)) result_ = {.hides_background = true};
    }
    if (result_.batches.empty() || result_.batches.back().material != material) {
      result_.batches.push_back({material, static_cast<int>(result_.vertices.size())});
    }
    result_.batches.back().vertex_count += static_cast<int>(vertices.size());
    for (const auto [x, y, u, v, coverage] : vertices) {
      result_.vertices.push_back(
          {x, y, u, v, {color_[0] * coverage, color_[1] * coverage, color_[2] * coverage, color_[3] * coverage}});
    }
  }

  bool fills_view(std::span<const Vertex> vertices) const {
    const Rect needed = list_.view.grown(-0.25 / pixels_per_unit_);  // a pixel is filled when its middle is
    return is_solid_box(vertices) && enclosing(vertices, place_of).intersected(needed) == needed;
  }

  const DrawList& list_;
  double pixels_per_unit_;
  GlTextures& textures_;
  Batches result_;

  // Of the draw in hand.
  Material material_;
  std::array<float, 4> color_{};
  bool can_replace_ = false;
};

}  // namespace

Batches make_batches(const DrawList& list, double pixels_per_unit, GlTextures& textures) {
  return Batcher(list, pixels_per_unit, textures).run();
}

}  // namespace quillbee::simulator
