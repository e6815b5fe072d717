#pragma once

#include "wards/common/scan_monitor.h"
#include "wards/common/step.h"
#include "wards/common/tool_hand.h"

namespace quillbee::wards {

// Neuron, step 1: take an electrode from each of the assistant's hands to the patient's head, then press the
// monitor's button and watch the brain light up.
class BrainScanStep : public Step {
 public:
  BrainScanStep(Group& parent, hub::Context& hub);

 private:
  enum class Side { left = -1, right = 1 };
  // An electrode and the hand that offers it.
  struct Probe {
    Side side;
    ToolHand& hand;
    Image& image;

    // An offset of the right electrode, turned to suit this one.
    Point mirrored(Point offset) const { return {offset.x * static_cast<int>(side), offset.y}; }
  };

  hub::Character& seat_patient();
  ScanMonitor& add_monitor();
  void add_probe(Side side);

  void drag_to(const Probe& probe, Point place);
  bool touches_head(const Probe& probe) const;
  void let_go(const Probe& probe);
  void put_on_head(const Probe& probe);

  void start_scan_hint();
  void press_button();
  void light_spots(int pass);
  void blink_spots();

  hub::Character& patient_;
  const Circle check_point_;
  ScanMonitor& monitor_;
  Image& button_bounce_;
  Image& button_pressed_;
  int placed_probes_ = 0;
};

}  // namespace quillbee::wards
