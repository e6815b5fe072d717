#pragma once

#include "hub/characters/character.h"
#include "wards/6_cave/side.h"

namespace quillbee::wards {

// The doctor on his rope, and whoever holds on to him. He sways gently, and starts leaning to the right.
class Rescuer : public Group {
 public:
  Rescuer(Group& layer, hub::Context& hub, double y);

  Side current_dir() const { return current_dir_; }
  // In content coordinates.
  Point head_point() const { return descender_.head_1().content_position(); }
  Point feet() const { return descender_.content_position(); }
  const Node& body() const { return descender_; }

  void lean(Side side);
  // Turns red and shakes his head, and calms down by himself.
  void swear();
  void stop_blinking() { cancel_timer("blink"); }

  // Stops swaying and comes down onto the floor, which is at the bottom of the screen.
  void lower(Callback on_landed);
  // The child, a picture that stands on its anchor, jumps to a point so far beside his feet and stays with him.
  void catch_child(Node& child, double beside, double hop_height, Callback on_caught);
  void haul_up(Callback on_gone);

 private:
  void start_swinging(double amplitude);

  hub::Character& descender_;
  Image& start_rope_;
  Side current_dir_ = Side::right;
};

}  // namespace quillbee::wards
