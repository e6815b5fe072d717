#pragma once

#include <cstddef>

namespace quillbee::bench {

// What the game holds at the reception.
struct Holdings {
  int nodes = 0;
  int timers = 0;
  int listeners = 0;
  std::size_t resident_memory = 0;  // of the whole process
};

struct LongDay {
  static constexpr int patients = 200;
  // By then every department and the cave have been seen, and their sounds, glyphs and shaders are loaded.
  static constexpr int early_patients = 20;

  Holdings early;  // the most of each on the early visits, which differ by their patient and their weather
  Holdings late;   // after the last patient
};

// Treats that many patients by touch, in all departments, and answers a call from the cave now and then.
LongDay measure_long_day();

}  // namespace quillbee::bench
