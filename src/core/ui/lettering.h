/*
 * Bundles the size, font and colour that captions and labels share.
 */
#pragma once

#include <string>

#include "engine/text.h"

namespace quillbee::core::ui {

struct Lettering {
  double size = 20;
  std::string font = fonts::system_bold;
  Color textColor = colors::white;
};

}  // namespace quillbee::core::ui
