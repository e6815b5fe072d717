#pragma once

#include "wards/common/step.h"

namespace quillbee::wards {

// Chickenpox, step 1: carry the thermometer from the table to the patient's head, and watch the fever rise.
class ThermometerStep : public Step {
 public:
  ThermometerStep(Group& parent, hub::Context& hub);

 private:
  void seat_patient();

  void pick_up(Point finger);
  void drag_to(Point finger);
  void put_back();
  void lock();
  void measure();

  const int sequence_nr_;   // how high the fever is, from 1 to 3
  const Point thermo_pos_;  // on the table
  Circle thermo_circle_;
  Image* therm_shadow_ = nullptr;
  Sprite* thermometer_ = nullptr;
};

}  // namespace quillbee::wards
