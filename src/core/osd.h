// Short messages that pop in over the screen, drift upwards, fade and remove themselves.
#pragma once

#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/device/typesetter.h"
#include "engine/group.h"

namespace quillbee::core::osd {

struct Options {
  std::string text = "x";
  double size = 16;
  std::string font = fonts::system_bold;
  Color color = colors::white;
  std::optional<std::string> image;  // shown in place of the text
  Size image_size{100, 100};

  Point position;
  Group* group = nullptr;  // by default the stage, above every scene

  Millis delay{};
  Millis scalein_time = 250ms;
  Millis fadeout_delay = 100ms;
  Millis fadeout_time = 250ms;
  bool fixed = false;  // does not drift
  double distance = 50;

  int cnt = 1;  // copies
  Millis cnt_delay{};
};

void show(Engine& engine, const Options& options);
// Removes every message at once, also the copies that are still to come.
void destroy(Engine& engine);

}  // namespace quillbee::core::osd
