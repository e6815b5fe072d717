#pragma once

#include <span>
#include <string_view>

namespace quillbee::core {

struct SoundDefinition {
  std::string_view name;
  double volume = 1;
  std::string_view stem = name;  // of its file in "sounds/"
};

// Every named effect.
std::span<const SoundDefinition> sounds_def();
// Also knows "button_sound" and "bg_music". Null for an unknown name.
const SoundDefinition* find_sound(std::string_view name);

}  // namespace quillbee::core
