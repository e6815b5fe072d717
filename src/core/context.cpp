/*
 * Carries out scene changes with the context's current forward effect and duration, and decides by
 * platform which key counts as back.
 */
#include "core/context.h"

#include "engine/engine.h"

namespace quillbee::core {

bool Context::change_scene(std::string_view name) const { return engine.scenes.change(name, effect_next, effect_time); }

bool Context::is_back_key(const KeyEvent& key) const {
  const Platform platform = engine.system.info().platform;
  return (platform == Platform::android && key.name == "back") || (platform == Platform::simulator && key.name == "q");
}

}  // namespace quillbee::core
