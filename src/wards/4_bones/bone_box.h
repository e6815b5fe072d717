#pragma once

#include "engine/group.h"
#include "engine/physics.h"

namespace quillbee::wards {

enum class BoneGlow { none, warm, cool, both };

// The case of the catch game, and the broken bone that lies in it. It starts closed.
class BoneBox : public Group {
 public:
  // The cracks go into a layer above the flying items.
  BoneBox(Group& parent, Group& cracks_layer, PhysicsWorld& world);

  // Whether an item that meets the node there is on the catch bar and not already past the opening.
  bool at_opening(const Node& met, Point item) const;
  Point bone_point() const { return bone_group_.position; }

  void show_open(bool open);
  // From 0, broken, to 1, sound.
  void show_health(double fraction);
  // The bone swells for a moment. Earlier pulses and glows run on.
  void bone_glow(BoneGlow kind);

 private:
  Image& add_glow(std::string_view name, Size glow_size);
  void flare(Image& glow, size_t stage, Callback on_end = {});

  Group& chest_;
  Image& chest_top_opened_;
  Image& chest_top_closed_;
  Image& bone_glow2_;
  Image& bone_glow1_;
  Group& bone_group_;
  Image& bone_back_;    // broken
  Image& bone_front_;   // sound
  Image& bone_middle_;  // the cracks
};

}  // namespace quillbee::wards
