#pragma once

#include <string_view>

#include "engine/clock.h"

namespace quillbee::bench {

// The hidden argument that makes the benchmark one launch of the game, for `measure_start_up`.
inline constexpr std::string_view launch_argument = "--launch";

// Only the first game of a process pays for all that a real launch does, such as finding the fonts and starting
// EGL, so each launch is a new process: this program again, with `launch_argument`.
struct StartUp {
  Millis cold;         // from creating the device to the end of the menu's first frame, with no shader cache
  Millis warm;         // the same, with a cache that a launch before has filled
  Millis after_delay;  // of the cold launch, from the end of the game's start delay to the end of that frame
};

// Three launches: one cold, then two over one new shader cache, the first of which only fills it.
StartUp measure_start_up();

// What the process started with `launch_argument` does: launches the game, runs it by the real clock as a window
// would, until the menu's first frame has been drawn, and prints the times as the last line of standard output.
void report_launch();

}  // namespace quillbee::bench
