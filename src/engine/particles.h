#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/emitter.h"

namespace quillbee {

// The particle package: types and emitters by name, moved on every frame. Anyone may clean it up at any
// time, so users look their emitter up when they need it and build it again when it is gone.
class Particles {
 public:
  // In place of any of that name. The answer can be attached to emitters, and changed afterwards.
  std::shared_ptr<ParticleType> create_type(const std::string& name, ParticleType type);
  // Null when there is none.
  std::shared_ptr<ParticleType> find_type(std::string_view name) const;
  // Emitters that have it attached keep it.
  void delete_type(const std::string& name) { types_.erase(name); }

  // In place of any of that name. It is a node like any other: it can be moved, and dies with its parent.
  Emitter& create_emitter(const std::string& name, Group& parent);
  // Null when there is none.
  Emitter* find_emitter(std::string_view name) const;
  void delete_emitter(const std::string& name);

  // Deletes every emitter, particle and type.
  void clean_up();
  void run_frame();

 private:
  std::map<std::string, std::shared_ptr<ParticleType>, std::less<>> types_;
  std::map<std::string, Ref<Emitter>, std::less<>> emitters_;
};

}  // namespace quillbee
