/*
 * Finds a particle emitter by its name, or builds it from the recipe.
 */
#include "wards/common/named_emitter.h"

#include "engine/engine.h"

namespace quillbee::wards {

Emitter& named_emitter(Group& layer, const EmitterRecipe& recipe) {
  Particles& particles = layer.engine().particles;
  // The name alone decides: an emitter that is found comes back as it is, whatever the layer and
  // the rest of the recipe say.
  if (Emitter* existing = particles.find_emitter(recipe.name)) return *existing;

  Emitter& emitter = particles.create_emitter(recipe.name, layer);
  emitter.rotation = recipe.direction;
  emitter.attach(particles.create_type(recipe.type_name, recipe.type), recipe.emission);
  return emitter;
}

}  // namespace quillbee::wards
