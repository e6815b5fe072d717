/*
 * Keeps two maps by name: particle types as shared pointers, emitters as `Ref`s to nodes that
 * their parents hold. An emitter can die with its parent while its entry stays, so the entry is
 * tested before it is used.
 */
#include "engine/particles.h"

#include "engine/group.h"

namespace quillbee {

std::shared_ptr<ParticleType> Particles::create_type(const std::string& name, ParticleType type) {
  return types_[name] = std::make_shared<ParticleType>(std::move(type));
}

std::shared_ptr<ParticleType> Particles::find_type(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

Emitter& Particles::create_emitter(const std::string& name, Group& parent) {
  // The name is freed first, even if the old emitter hangs under another parent.
  delete_emitter(name);
  auto& emitter = parent.add<Emitter>();
  emitters_[name] = emitter;
  return emitter;
}

Emitter* Particles::find_emitter(std::string_view name) const {
  const auto found = emitters_.find(name);
  return found == emitters_.end() ? nullptr : found->second.get();
}

void Particles::delete_emitter(const std::string& name) {
  if (auto entry = emitters_.extract(name)) entry.mapped().destroy();
}

void Particles::clean_up() {
  // The map is emptied before the first emitter is destroyed, so nothing that runs meanwhile can
  // disturb the loop.
  for (auto& [name, emitter] : std::exchange(emitters_, {})) emitter.destroy();
  types_.clear();
}

void Particles::run_frame() {
  for (const auto& [name, emitter] : emitters_) {
    if (emitter) emitter->run_frame();
  }
}

}  // namespace quillbee
