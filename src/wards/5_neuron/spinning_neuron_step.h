#pragma once

#include <deque>

#include "wards/5_neuron/goal_dot.h"
#include "wards/5_neuron/neuron.h"
#include "wards/common/frame_timing.h"
#include "wards/common/screen_flash.h"
#include "wards/common/step.h"
#include "wards/common/ward_progress_bar.h"

namespace quillbee::wards {

// Neuron, step 2: tap anywhere as the spinning neuron's hand sweeps over the dot, and it swings on from there.
// Thirty such taps win; one at the wrong moment costs half as much as a good one gains.
class SpinningNeuronStep : public Step {
 public:
  SpinningNeuronStep(Group& parent, hub::Context& hub);

 private:
  void on_destroy() override { rotation_sound_.fade_out(); }

  Image& new_bg();
  void add_dot();
  void settle_on_last_dot();

  void start();
  void run_frame();
  void judge_tap();
  void connect();
  void miss();
  void slide_to_centre();

  Neuron& main_circle_;
  Image& bg1_;
  Node& touch_rect_;
  ScreenFlash& flash_;
  WardProgressBar& prog_bar_;
  std::deque<GoalDot*> goal_dots_;  // the last is the target

  FrameDelta frame_delta_;
  Playback rotation_sound_;
};

}  // namespace quillbee::wards
