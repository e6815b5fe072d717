#pragma once

#include <cstddef>

namespace quillbee::bench {

// What the game holds at the reception.
struct Holdings {
  int nodes = 0;
  int timers = 0;
  int listeners = 0;
  std::size_t heap = 0;             // what operator new has handed out: the game's, and the shader compiler's
  std::size_t texture_memory = 0;   // of the graphics device
  std::size_t resident_memory = 0;  // of the whole process, once the allocator has given back what it can
};

struct LongDay {
  static constexpr int patients = 400;
  // By then every department and the cave have been seen many times, and their sounds, glyphs and shaders are
  // loaded: from then on nothing that the game holds should grow.
  static constexpr int settled_patients = 200;
  // What a visit holds depends on its patient and its weather, so visits are compared as the most of so many.
  static constexpr int visits_compared = 100;

  Holdings settled;  // the most of each on the visits compared up to the settled patient
  Holdings late;     // the most of each on the visits compared up to the last patient
};

// Treats that many patients by touch, in all departments, and answers a call from the cave now and then.
LongDay measure_long_day();

}  // namespace quillbee::bench
