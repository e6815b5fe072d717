#pragma once

#include "engine/group.h"

namespace quillbee::wards {

// A pointing hand that shows the player what to do. It is hidden until it is started.
class Hint : public Group {
 public:
  // Shows it, and repeats its gesture until it is hidden.
  virtual void start_hint() = 0;
  // A later start goes on from the pose in which this leaves it.
  void hide_hint();

 protected:
  Hint(Group& parent, Point at);

  Image& ring_;
  Image& hand_;
  Transition motion_;
};

// The hand presses and a ring spreads from its fingertip: touch here.
class PressHint : public Hint {
 public:
  PressHint(Group& parent, Point at) : Hint(parent, at) {}

  void start_hint() override;

 private:
  void press(Callback callback);
  void squeeze_hand(Point corner_offset, Millis time, Easing easing, Callback callback);
  void spread_ring();
};

// The hand sweeps upwards: flick from here.
class SwipeHint : public Hint {
 public:
  SwipeHint(Group& parent, Point at) : Hint(parent, at) {}

  void start_hint() override;
  // Glides once to the target and fades; then waits, hidden, at the middle of the bottom edge.
  void first_hint(Point target);
};

}  // namespace quillbee::wards
