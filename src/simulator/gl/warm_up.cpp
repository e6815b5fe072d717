#include "simulator/gl/warm_up.h"

namespace quillbee::simulator {
namespace {

// Like most pictures it is no power of two in size, which drivers treat apart.
Bitmap sample_bitmap() {
  constexpr int side = 6;
  return {.width = side, .height = side, .pixels = std::vector<std::uint8_t>(side * side * 4)};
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

WarmUp::WarmUp() : sample_(sample_bitmap) {}

Batches WarmUp::next_step(GlTextures& textures) {
  const std::vector<Material> materials = usual_materials(textures.find(sample_));
  if (steps_taken_ == materials.size()) return {};
  return {.vertices = std::vector<GlVertex>(3),
          .batches = {{.material = materials[steps_taken_++], .vertex_count = 3}}};
}

}  // namespace quillbee::simulator
