#pragma once

#include "wards/common/scan_monitor.h"
#include "wards/common/step.h"
#include "wards/common/tool_hand.h"

namespace quillbee::wards {

// Digestion, step 1: take the scanner from the assistant and hold it over the tummy for the monitor's two passes.
class TummyScanStep : public Step {
 public:
  TummyScanStep(Group& parent, hub::Context& hub);

 private:
  ScanMonitor& add_monitor();
  void offer_tool();

  void drag_to(Point place);
  void set_active(bool active);
  void scan_if_active();
  void let_go();

  void finish();
  void hide_tool();

  ScanMonitor& monitor_;
  ToolHand& assistant_hand_;
  Group& tool_group_;  // the scanner; its origin is its head
  Image& tool_light_;
  bool is_active_ = false;  // held over the tummy
};

}  // namespace quillbee::wards
