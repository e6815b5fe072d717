#pragma once

#include "core/debug_log.h"
#include "engine/group.h"
#include "wards/common/lightning.h"

namespace quillbee::wards {

// A nerve cell that spins about its body, which rests at its position, and reaches out with its hand. It starts
// upright and clockwise.
class Neuron : public Group {
 public:
  Neuron(Group& layer, Point at, const core::DebugLog& log);

  // By so many sixtieths of a second.
  void spin(double frames);
  // How far its swinging pulls it along in one frame; the steps of one turn make a small loop.
  Point drift() const;
  // Whether the hand is near enough to a point of the screen to take hold of it.
  bool reaches(Point target) const;
  // A bolt runs along it, body and hand change ends, and it spins back the other way about the new point.
  void change_anchor(Point pivot_point);

 private:
  Sprite& add_part(std::string_view part, const Placement& placement);
  // 1 while the pivot is the lower end of its own frame and it spins clockwise, otherwise -1.
  int side() const { return anchor.y > 0.5 ? 1 : -1; }
  void switch_arms();
  void move_to_other_end(Sprite& part, Point place);

  const core::DebugLog& log_;
  Group& back_;
  Sprite& tail_;
  Sprite& body_;
  Sprite& hand_;
  Lightning lightning_;
};

}  // namespace quillbee::wards
