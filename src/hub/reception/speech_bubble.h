#pragma once

#include "core/object.h"
#include "hub/department.h"

namespace quillbee::hub {

// Shows the department that the patient needs. It is built hidden, and pops in after a moment.
class SpeechBubble : public core::Object {
 public:
  SpeechBubble(Group& parent, core::Context& core, Department department, Point top_left);

  // Hides at once, or pops in after the delay; either way a pop that is pending is dropped.
  void show(bool shown, Millis delay = 200ms);

 private:
  void pop();

  Timer pending_;
};

}  // namespace quillbee::hub
