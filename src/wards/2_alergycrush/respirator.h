#pragma once

#include <vector>

#include "core/object.h"

namespace quillbee::wards {

// The breathing machine: a dark screen, and a button that switches it on.
class Respirator : public core::Object {
 public:
  Respirator(Group& parent, core::Context& core);

  // The button pulses until it is pressed. That happens once, and starts the machine.
  void offer_button(Callback on_press);

 private:
  void add_traces();
  void start();
  void run_measurement();

  Image* black_bg_ = nullptr;
  Image* flat_line_ = nullptr;
  Image* flat_line1_ = nullptr;
  std::vector<Group*> strips_;  // each a piece of both traces
  Image* pushbutton_ = nullptr;
};

}  // namespace quillbee::wards
