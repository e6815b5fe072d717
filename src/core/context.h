#pragma once

#include <string>
#include <string_view>

#include "core/session.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/utils.h"
#include "engine/scene_manager.h"

namespace quillbee::core {

// What the whole game shares. There is one for the run; the start-up fills it, and everything else is handed
// a reference.
struct Context {
  Context(Engine& running_engine, Settings settings) : engine(running_engine), tivoro_settings(std::move(settings)) {}
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Engine& engine;
  Settings tivoro_settings;
  Session session;
  Utils utils{*this};
  Sounds sounds{*this};
  // Null in the editions that do not follow the device's language.
  const LanguageTextTable* curr_lang = nullptr;

  // Set while an overlay takes the device keys for itself.
  bool KEY_EVENT_BLOCKED = false;
  // From the launch until the reception's first visit.
  bool app_reopened = false;
  int customer_cnt = 0;
  std::string last_button_pressed;

  // See `ImageSuffix`.
  std::string suffix;
  double sizeMultiply = 1;
  double scale = 1;

  SceneEffect effect_next = SceneEffect::cross_fade;
  SceneEffect effect_back = SceneEffect::cross_fade;
  Millis effect_time = 100ms;

  // The standard scene change. False when it is ignored because another is under way.
  bool change_scene(std::string_view name) const;
  // Android's back key, or Q in the simulator; in either phase.
  bool is_back_key(const KeyEvent& key) const;
};

}  // namespace quillbee::core
