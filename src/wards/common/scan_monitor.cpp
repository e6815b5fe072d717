/*
 * Plays the passes of a scan. The band, the line and the picture are animated side by side, and
 * the line's return ends the pass in `end_pass`, which counts it and tells the step. `scanning_`
 * blocks a new start until then.
 */
#include "wards/common/scan_monitor.h"

#include <fmt/format.h>

namespace quillbee::wards {
namespace {

constexpr double band_rest_scale = 0.1;

}  // namespace

// The parts are stacked in the order of the members: picture, overlay, band, line. The background
// is then sent below them and the frame added on top.
ScanMonitor::ScanMonitor(Group& parent, core::Context& core, ScanMonitorOptions options)
    : Object(parent, core),
      options_(std::move(options)),
      screen_skeleton_(add_part(options_.screen_skeleton)),
      overlay_(add_group()),
      flash_dark_(add_part(options_.flash_dark)),
      flash_laser_(add_part(options_.flash_laser)) {
  position = options_.position;
  add_part(options_.screen_bg).to_back();
  add_part(options_.mri_frame);
  screen_skeleton_.alpha = 0;
  // Pinned at the edge where the sweep starts, so the band grows in the line's direction.
  flash_dark_.anchor = options_.line_travel < 0 ? anchors::bottom : anchors::top;
  flash_dark_.scale.y = band_rest_scale;
}

Image& ScanMonitor::add_part(const MonitorImage& part) {
  return add_image(part.file, part.size, {.position = part.position});
}

void ScanMonitor::screen_animation() {
  if (scanning_ || finished()) return;
  scanning_ = true;
  const int pass = passes_done_ + 1;
  if (options_.on_pass_start) options_.on_pass_start(pass);

  sweep(flash_dark_, {.y_scale = options_.band_scale}, {.y_scale = band_rest_scale});
  follow_line(flash_laser_, options_.line_travel, [this] { end_pass(); });
  follow_picture(screen_skeleton_);
  cancel_sound();
  play_sound(fmt::format("stomach_scan_{}", pass));
}

void ScanMonitor::follow_line(Node& node, double travel, Callback on_return) {
  sweep(node, {.y = node.position.y + travel}, {.y = node.position.y}, std::move(on_return));
}

void ScanMonitor::follow_picture(Node& node) {
  // With two passes the picture rises to 0.5 in the first and to 1 in the second.
  animate(node, {.alpha = (passes_done_ + 1.0) / options_.passes,
                 .time = options_.fade_time,
                 .delay = 1000ms,
                 .easing = Easing::in_out_sine});
}

// The band and the line share these times, which keeps them in step: by default 250 + 1000 + 1000
// ms, so 2250 ms for a round.
void ScanMonitor::sweep(Node& node, Tween out, Tween back, Callback on_return) {
  out.delay = 250ms;
  out.time = options_.sweep_time;
  back.time = 1000ms;
  out.easing = back.easing = Easing::in_out_sine;
  animate(node, out, [this, &node, back, on_return = std::move(on_return)] { animate(node, back, on_return); });
}

void ScanMonitor::end_pass() {
  // Both are updated before the action runs, so it may start the next pass at once.
  scanning_ = false;
  ++passes_done_;
  const Callback& action = finished() ? options_.on_finished : options_.on_between_passes;
  if (action) action();
}

}  // namespace quillbee::wards
