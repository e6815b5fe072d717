#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/clock.h"

namespace quillbee::bench {

// By the wall clock.
Millis time_of(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

// The shortest of the times that the given percentage of them do not exceed.
inline Millis percentile(std::vector<Millis> times, double percent) {
  std::ranges::sort(times);
  return times.at(static_cast<size_t>(std::ceil(static_cast<double>(times.size()) * percent / 100)) - 1);
}

}  // namespace quillbee::bench
