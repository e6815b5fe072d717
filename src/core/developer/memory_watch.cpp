/*
 * Samples memory into two gauges, from which both the log line and the bar on the screen take
 * their figures. `measure` feeds the gauges, so it runs before a line is formatted and on each
 * frame while the bar exists. The log and the bar can be switched separately.
 */
#include "core/developer/memory_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/developer/small_print.h"
#include "engine/device/graphics.h"
#include "engine/engine.h"

namespace quillbee::core {

void MemoryWatch::Gauge::note(double value) {
  current = value;
  highest = std::max(highest, value);
  lowest = std::min(lowest, value);
}

std::string MemoryWatch::memUsage(std::string_view prefix) {
  measure();
  std::string line = fmt::format("{}| MEM: {:.8f} - high: {:.8f} | TEX: {:.6f} - high: {:.6f} |", prefix,
                                 program_.current, program_.highest, textures_.current, textures_.highest);
  engine().system.log(line);
  return line;
}

void MemoryWatch::monitorMem(bool stop) {
  // Cancelling first means that a repeated call replaces the frame callback instead of adding a
  // second.
  monitor_.cancel();
  if (!stop) monitor_ = each_frame([this] { memUsage(); });
}

void MemoryWatch::displayMemUsage(bool hide) {
  // An earlier bar goes before a new one is built, so calling this twice leaves one bar.
  bar_.destroy();
  if (hide) return;

  const Rect screen = engine().screen.visible();
  bar_ = engine().stage.add_group({.position = screen.point_at(anchors::top_left)});
  bar_->add<Rectangle>(Rect::at({}, {screen.width(), 26}), Color{0, 0, 0, 0.5});
  bar_->each_frame(guarded([this] { measure(); }));
  add_figure("MEM: ", {3, 2}, 90, program_.current);
  add_figure("high: ", {100, 2}, 190, program_.highest);
  add_figure("TEX: ", {4, 12}, 90, textures_.current);
  add_figure("high: ", {100, 12}, 190, textures_.highest);

  FrameRateMeter& meter = frame_rate_.create();
  meter.anchor_children = true;
  meter.place({.position = Point{230, 2}, .anchor = anchors::top_left});
  // Moves the meter from the stage into the bar, so that the two are placed and removed together.
  bar_->insert(meter);
}

void MemoryWatch::measure() {
  // The divisors differ: a reading of 2,048,000 becomes 2 for the program and 2.048 for the
  // textures.
  program_.note(static_cast<double>(engine().system.memory_in_use()) / 1024 / 1000);
  textures_.note(static_cast<double>(engine().graphics.texture_memory()) / 1e6);
}

// `value` is kept by reference and read anew on each frame, so it must name a field that outlasts
// the text, not a temporary.
void MemoryWatch::add_figure(const char* caption, Point caption_place, double right_edge, const double& value) {
  constexpr Color green{0, 1, 0};
  add_small_print(*bar_, caption, {.position = caption_place, .color = green});
  Text& figure = add_small_print(*bar_, "", {{right_edge, caption_place.y}, anchors::top_right, green});
  figure.each_frame(guarded([&figure, &value] { figure.set_text(fmt::format("{:.8f}", value)); }));
}

}  // namespace quillbee::core
