#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/group.h"
#include "engine/text.h"

namespace quillbee::core {

// What is given stays for later starts.
struct ConsoleOptions {
  std::optional<double> height;  // up from the bottom of the screen; at first all of it
  std::optional<Color> font_color;
  std::optional<double> font_size;
  bool terminal = false;  // copies each line to the log
};

// Lines of text over the game. The newest is at the bottom of the screen and pushes the others up and out.
class Console {
 public:
  explicit Console(Engine& engine);

  // Begins empty, also when it was already started.
  void start(const ConsoleOptions& options = {});
  void stop();
  bool enabled() const { return static_cast<bool>(group_); }

  // Both do nothing unless it is started.
  void print(std::string_view text, std::optional<Color> color = {});
  // All that the device tells about itself.
  void info();

 private:
  Engine& engine_;
  double console_height_;
  Color font_color_{0, 1, 0};
  double font_size_ = 8;
  bool terminal_ = false;
  Ref<Group> group_;
  std::deque<Text*> lines_;  // oldest first
};

}  // namespace quillbee::core
