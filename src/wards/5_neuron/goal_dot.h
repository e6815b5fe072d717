#pragma once

#include "engine/group.h"

namespace quillbee::wards {

// Only blue has a meaning: the signal has been there.
enum class DotColor { green = 1, red, orange, blue };

// A glowing point that the spinning neuron passes its signal to. It pops in when it is built.
class GoalDot : public Group {
 public:
  GoalDot(Group& layer, Point at, DotColor color_id);

  void passed();
  // Leaves only the glow, for the neuron to sit on.
  void hide_centre();
  // Shows itself whole once more, and shrinks to nothing.
  void fade_away();

 private:
  Image& add_glow(DotColor color_id, const Placement& placement);
  void glow();

  Image& glow_;
  Image& glow2_;  // a far-off light, which only tints the edge of the screen
  Image& dot_;
};

}  // namespace quillbee::wards
