/*
 * Builds one draw for each of the game's pipelines, with a transparent sample for each picture and
 * mask, so that the renderer can run them all before the first real draw. The draws point at
 * samples and effects that the WarmUp owns, so it must outlive them.
 */
#include "simulator/gl/warm_up.h"

#include <stdexcept>

namespace quillbee::simulator {

std::vector<WarmUpDraw> WarmUp::draws(GlTextures& textures) {
  std::vector<WarmUpDraw> all;
  for (const Pipeline& pipeline : game_pipelines()) {
    const Recipe& recipe = pipeline.recipe;
    WarmUpDraw& draw = all.emplace_back();
    draw.material = {.texture = recipe.textured ? sample(pipeline.picture, textures) : nullptr,
                     .sampling = pipeline.sampling,
                     .mixing = pipeline.mixing,
                     .effect = effect(recipe.effect)};
    auto mask = pipeline.masks.begin();
    for (const Recipe::Limit limit : recipe.limits) {
      // The iterator moves on for masks but not for clips, so the pipeline must list one picture
      // kind for each mask, in order, as Pass::draw records them.
      draw.limits.push_back({.mask = limit == Recipe::Limit::mask ? sample(*mask++, textures) : nullptr});
    }
  }
  return all;
}

// Small and transparent.
GlTexture* WarmUp::sample(PictureKind kind, GlTextures& textures) {
  const Size sides = kind.sample_size();
  const auto transparent = [width = static_cast<int>(sides.width), height = static_cast<int>(sides.height)] {
    return Bitmap{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height * 4))};
  };
  // A kind met before reuses its sample. Map entries do not move, so references to earlier samples
  // survive later insertions.
  return textures.find(samples_.try_emplace(kind, transparent).first->second);
}

const decltype(Draw::effect)* WarmUp::effect(Recipe::Effect effect) const {
  switch (effect) {
    case Recipe::Effect::none: return nullptr;
    case Recipe::Effect::monotone: return &monotone_;
    case Recipe::Effect::blur: return &blur_;
    case Recipe::Effect::filter: break;
  }
  throw std::logic_error("a filter's kernel is the game's, and cannot be warmed up before it is drawn");
}

}  // namespace quillbee::simulator
