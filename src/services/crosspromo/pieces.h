// What the cross-promotion's button and screen have in common.
#pragma once

#include <string>

#include "engine/group.h"
#include "services/crosspromo/game_catalogue.h"

namespace quillbee::services {

inline Image& add_crosspromo_image(Group& parent, const std::string& name, Size size, const Placement& placement = {}) {
  return parent.add_image(crosspromo_folder + name, size, placement);
}

// Follows a finger on a picture that acts as a button; true when it has left while on the picture. The picture
// then keeps the focus, so that nothing else can be touched until its owner has acted.
inline bool completes_press(Node& picture, const TouchEvent& touch) {
  if (touch.began()) picture.take_focus();
  if (!touch.finished()) return false;
  if (picture.content_bounds().contains(touch.position)) return true;
  picture.release_focus();
  return false;
}

}  // namespace quillbee::services
