#pragma once

#include "core/hud/assistant_hand.h"
#include "wards/2_alergycrush/respirator.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Allergy, step 1: carry the breathing mask from the assistant's hand to the patient's mouth, and switch the
// respirator on.
class RespiratorStep : public Step {
 public:
  RespiratorStep(Group& parent, hub::Context& hub);

 private:
  void on_destroy() override { resp_loop_.fade_out(); }

  void place_patient();

  void pick_up(Point finger);
  void drag_to(Point finger);
  void let_go();
  void put_on();
  void bring_respirator();
  void breathe();

  Respirator& respirator_;
  Circle mouth_circle_;
  core::AssistantHand* assistant_hand_ = nullptr;
  Image* resp_mask_ = nullptr;
  Playback resp_loop_;
};

}  // namespace quillbee::wards
