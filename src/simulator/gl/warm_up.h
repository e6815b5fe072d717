#pragma once

#include <map>
#include <vector>

#include "engine/texture.h"
#include "simulator/gl/batches.h"
#include "simulator/gl/pipelines.h"

namespace quillbee::simulator {

// A draw of no pixel, for its pipeline.
struct WarmUpDraw {
  Material material;
  std::vector<Limit> limits;
};

// The draws that show the driver every pipeline of the game once, so that it compiles their code before play
// begins. Their pictures last as long as this.
class WarmUp {
 public:
  std::vector<WarmUpDraw> draws(GlTextures& textures);

 private:
  GlTexture* sample(PictureKind kind, GlTextures& textures);
  const decltype(Draw::effect)* effect(Recipe::Effect effect) const;

  std::map<PictureKind, Texture> samples_;
  decltype(Draw::effect) monotone_ = Monotone{};
  decltype(Draw::effect) blur_ = BoundBlur{};
};

}  // namespace quillbee::simulator
