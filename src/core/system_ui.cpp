/*
 * Puts Android into immersive mode at the start and again whenever something may have ended it. On
 * another platform, or below the lowest API level in the settings, the constructor returns early
 * and the object listens to nothing.
 */
#include "core/system_ui.h"

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::core {

SystemUi::SystemUi(const Context& context) : Owner(context.engine), log_(context, "LIB_SYSTEM_UI") {
  const SystemInfo& device = engine().system.info();
  const int lowest_level = context.tivoro_settings.lib_system_ui_min_api;
  log_("min_android_api: {}", lowest_level);
  if (device.platform != Platform::android) {
    log_("init: not setting setAndroidSystemUiVisibility listeners - not android platform: {}", device.platform_name);
    return;
  }
  // The lowest level itself counts as supported: with a minimum of 19, level 19 passes and 18 does
  // not.
  const bool supported = device.android_api_level >= lowest_level;
  log_("init: {}setting setAndroidSystemUiVisibility listeners - android api: {}", supported ? "" : "not ",
       device.android_api_level);
  if (!supported) return;

  listen<SetAndroidSystemUiVisibility>([this](const auto&) { set_immersive_mode(); });
  // A closed alert and a resume only send the event, so they take the same path as a request from
  // elsewhere in the game.
  listen<AlertClosedEvent>([this](const auto&) { engine().events.dispatch(SetAndroidSystemUiVisibility{}); });
  listen<SystemEvent>([this](const SystemEvent& event) {
    if (event.type == SystemEvent::Type::resume) engine().events.dispatch(SetAndroidSystemUiVisibility{});
  });
  set_immersive_mode();
}

void SystemUi::set_immersive_mode() const {
  log_("setAndroidSystemUiVisibility: true");
  log_("setAndroidSystemUiVisibility: immersiveSticky (API {})", engine().system.info().android_api_level);
  engine().system.set_immersive_sticky();
}

}  // namespace quillbee::core
