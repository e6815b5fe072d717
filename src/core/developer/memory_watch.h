#pragma once

#include <string>
#include <string_view>

#include "core/developer/fps.h"

namespace quillbee::core {

// Follows the memory that the program and its textures take, in the log or on the screen.
class MemoryWatch : private Owner {
 public:
  // In megabytes.
  struct Gauge {
    double current = 0;
    double highest = 0;
    double lowest = 100;

    void note(double value);
  };

  explicit MemoryWatch(Engine& engine) : Owner(engine), frame_rate_(engine) {}

  // Logs one line, and answers it.
  std::string memUsage(std::string_view prefix = {});
  // Logs that line on every frame.
  void monitorMem(bool stop = false);
  // A bar across the top of the screen, with the frame rate beside the figures.
  void displayMemUsage(bool hide = false);
  bool mem_running() const { return static_cast<bool>(bar_); }

  const Gauge& program() const { return program_; }
  const Gauge& textures() const { return textures_; }

 private:
  void measure();
  void add_figure(const char* caption, Point caption_place, double right_edge, const double& value);

  Gauge program_;
  Gauge textures_;
  Listener monitor_;
  Ref<Group> bar_;
  PerformanceOutput frame_rate_;
};

}  // namespace quillbee::core
