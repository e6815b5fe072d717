#include "simulator/gl/warm_up.h"

#include <array>
#include <ranges>

namespace quillbee::simulator {
namespace {

struct Sides {
  int width;
  int height;
};

// A driver treats a side that is a power of two apart. It makes mipmaps with code of its own for each of these four
// kinds of picture, compiled when it first needs it, and a sprite that pops in needs mipmaps in the middle of play.
// Like most pictures the first is no power of two in size, and it meets every material.
constexpr std::array<Sides, 4> sample_sides{{{6, 6}, {8, 6}, {6, 8}, {8, 8}}};

Texture blank_texture(Sides sides) {
  return Texture([sides] {
    const auto bytes = static_cast<size_t>(sides.width * sides.height * 4);
    return Bitmap{.width = sides.width, .height = sides.height, .pixels = std::vector<std::uint8_t>(bytes)};
  });
}

std::vector<Material> usual_materials(GlTexture* texture) {
  std::vector<Material> all{{.mixing = Mixing::replace}, {}, {.texture = texture, .mixing = Mixing::multiply}};
  for (const bool tinted : {false, true}) {
    for (const Mixing mixing : {Mixing::over, Mixing::replace}) {
      all.push_back({.texture = texture, .tinted = tinted, .mixing = mixing});
    }
    all.push_back({.texture = texture, .sampling = {.mipmaps = true}, .tinted = tinted});
    all.push_back({.texture = texture, .sampling = {.mipmaps = true}, .frame = Rect{}, .tinted = tinted});
  }
  return all;
}

}  // namespace

WarmUp::WarmUp() {
  for (const Sides sides : sample_sides) samples_.push_back(blank_texture(sides));
}

Batches WarmUp::next_step(GlTextures& textures) {
  const std::vector<Material> all = materials(textures);
  if (steps_taken_ == all.size()) return {};
  return {.vertices = std::vector<GlVertex>(3), .batches = {{.material = all[steps_taken_++], .vertex_count = 3}}};
}

std::vector<Material> WarmUp::materials(GlTextures& textures) {
  std::vector<Material> all = usual_materials(textures.find(samples_.front()));
  for (Texture& sample : samples_ | std::views::drop(1)) {
    all.push_back({.texture = textures.find(sample), .sampling = {.mipmaps = true}});
  }
  return all;
}

}  // namespace quillbee::simulator
