#pragma once

#include <set>
#include <string>

#include "engine/group.h"

namespace quillbee::wards {

// One splash, already playing; it rests on its last frame.
Sprite& add_white_splash(Group& layer, Point at, const std::string& sheet = "images/white_splash.png");

// A step's short white bursts, at most one under each key.
class WhiteSplashes : private Owner {
 public:
  explicit WhiteSplashes(Group& layer) : Owner(layer.engine()), layer_(layer) {}

  // Dropped, not queued, while the key's previous splash still shows; `on_end` then never runs.
  void white_splash(int key, Point at, Callback on_end = {});

 private:
  Group& layer_;
  std::set<int> busy_keys_;
};

}  // namespace quillbee::wards
