// How the engine's values read in the message of a failed test.
#pragma once

#include <ostream>

#include "engine/engine.h"

namespace quillbee {

// GoogleTest finds these overloads by argument-dependent lookup, so they belong in the namespace
// of the values they print.
inline void PrintTo(const Point& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }

// The four numbers are edges, left, top, right and bottom; the last two are not a width and a
// height.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '[' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ']';
}

inline void PrintTo(const EngineStats& stats, std::ostream* out) {
  *out << stats.nodes << " nodes, " << stats.timers << " timers, " << stats.transitions << " transitions, "
       << stats.listeners << " listeners, " << stats.bodies << " bodies, " << stats.channels << " channels";
}

}  // namespace quillbee
