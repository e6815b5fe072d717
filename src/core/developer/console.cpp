/*
 * Shows printed lines over the game in a group of its own, whose existence also marks the console
 * as started. Each line is added below the last one, then the whole group is shifted so that the
 * newest ends at the bottom of the screen.
 */
#include "core/developer/console.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace quillbee::core {

Console::Console(Engine& engine) : engine_(engine), console_height_(engine.screen.visible().height()) {}

void Console::start(const ConsoleOptions& options) {
  console_height_ = options.height.value_or(console_height_);
  font_color_ = options.font_color.value_or(font_color_);
  font_size_ = options.font_size.value_or(font_size_);
  // Once switched on, copying to the log stays on for later starts.
  terminal_ = terminal_ || options.terminal;
  stop();
  group_ = engine_.stage.add_group();
}

void Console::stop() {
  // The list holds plain pointers to texts in the group, so it is emptied along with it.
  lines_.clear();
  group_.destroy();
}

void Console::print(std::string_view text, std::optional<Color> color) {
  if (!enabled()) return;
  if (terminal_) engine_.system.log(fmt::format("> ({}): {}", engine_.clock.wall().count(), text));

  const Rect screen = engine_.screen.visible();
  const double top = lines_.empty() ? screen.top : lines_.back()->bounds_in_parent().bottom;
  auto& line = group_->add<Text>(fmt::format("> {}", text),
                                 TextStyle{.font = fonts::system_bold, .size = font_size_, .width = screen.width()});
  line.place({.position = Point{screen.left, top}, .anchor = anchors::top_left});
  line.color = color.value_or(font_color_);
  lines_.push_back(&line);

  group_->to_front();
  // With the screen's bottom at 480 and the line's at 500, the group moves to -20.
  group_->position.y = screen.bottom - line.bounds_in_parent().bottom;
  // With a height of 100 and a bottom of 480, lines that start above 380 are removed, oldest
  // first. A line taller than the console removes itself, leaving the list empty.
  while (!lines_.empty() && lines_.front()->content_position().y < screen.bottom - console_height_) {
    lines_.front()->destroy();
    lines_.pop_front();
  }
}

void Console::info() {
  if (!enabled()) return;
  print("-- SYS INFO ---------------------------------------------");
  for (const auto& [name, value] : engine_.system.properties()) print(fmt::format("{}: {}", name, value));
  print("---------------------------------------------------------");
}

}  // namespace quillbee::core
