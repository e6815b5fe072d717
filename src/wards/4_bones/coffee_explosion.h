#pragma once

#include "engine/group.h"
#include "wards/common/screen_flash.h"

namespace quillbee::wards {

// The burst of a caught bomb, unseen between bursts. One is enough: it is over before the box opens again.
class CoffeeExplosion : public Group {
 public:
  CoffeeExplosion(Group& parent, ScreenFlash& white);

  void explode(Point at);

 private:
  ScreenFlash& white_;
  Sprite& explosion_;
  Sprite& splash_;
};

}  // namespace quillbee::wards
