/*
 * Gives the developer tools one way to add a short text to a group and style it.
 */
#pragma once

#include <string>

#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core {

// Some callers fill this by position, so the order of the fields matters as well as their names.
struct SmallPrint {
  Point position;
  Point anchor = anchors::top_left;
  Color color = colors::red;
  double size = 8;
};

// The bold lettering of the developer tools.
inline Text& add_small_print(Group& parent, std::string text, const SmallPrint& look) {
  auto& added = parent.add<Text>(std::move(text), TextStyle{.font = fonts::system_bold, .size = look.size});
  added.place({.position = look.position, .anchor = look.anchor});
  added.color = look.color;
  return added;
}

}  // namespace quillbee::core
