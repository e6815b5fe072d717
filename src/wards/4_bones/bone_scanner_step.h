#pragma once

#include <array>

#include "wards/common/scan_monitor.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Bones, step 1: press the green button, and watch the scanner draw the patient's skeleton.
class BoneScannerStep : public Step {
 public:
  BoneScannerStep(Group& parent, hub::Context& hub);

 private:
  ScanMonitor& add_monitor();
  void add_scanner_head(Point at);
  void add_button();

  void start_scan();
  void shake_shine();
  void finish_scan();

  ScanMonitor& monitor_;
  Group& tool_group_;  // the scanner's head
  Image* tool_light_ = nullptr;
  std::array<Image*, 3> lamps_{};
  Image* button_glow_ = nullptr;
};

}  // namespace quillbee::wards
