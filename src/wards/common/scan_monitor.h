#pragma once

#include <functional>
#include <string>

#include "core/object.h"

namespace quillbee::wards {

struct MonitorImage {
  std::string file;
  Size size;
  Point position;  // in the monitor
};

// Passes are counted from 1. Each action is optional.
struct ScanMonitorOptions {
  Point position;
  MonitorImage screen_bg;
  MonitorImage screen_skeleton;  // the picture that the scan reveals
  MonitorImage flash_dark;       // the band; its position is that of the edge from which it spreads
  MonitorImage flash_laser;      // the line, at rest
  MonitorImage mri_frame;

  double band_scale = 1;   // when it covers the screen
  double line_travel = 0;  // a negative one sweeps upwards
  int passes = 2;          // 1 or 2; each shows an equal share more of the picture
  Millis sweep_time = 1000ms;
  Millis fade_time = 1000ms;

  std::function<void(int pass)> on_pass_start;
  // After a pass that is not the last. The next one waits for `screen_animation`.
  Callback on_between_passes;
  Callback on_finished;
};

// The screen of a scanner: in each pass a dark band and a bright line sweep over it and back, while the picture
// fades in. What a step adds to the monitor itself lies over the frame. Its sounds end with it.
class ScanMonitor : public core::Object {
 public:
  ScanMonitor(Group& parent, core::Context& core, ScanMonitorOptions options);

  // Starts the next pass, which always runs to its end. Does nothing during a pass or after the last.
  void screen_animation();
  bool finished() const { return passes_done_ == options_.passes; }

  // For marks on the picture: above it, and below the band.
  Group& overlay() const { return overlay_; }
  // For `on_pass_start`: moves a node down by `travel` and back in step with the line, or fades it with the picture.
  void follow_line(Node& node, double travel, Callback on_return = {});
  void follow_picture(Node& node);

 private:
  Image& add_part(const MonitorImage& part);
  void sweep(Node& node, Tween out, Tween back, Callback on_return = {});
  void end_pass();

  ScanMonitorOptions options_;
  Image& screen_skeleton_;
  Group& overlay_;
  Image& flash_dark_;
  Image& flash_laser_;
  int passes_done_ = 0;
  bool scanning_ = false;
};

}  // namespace quillbee::wards
