#include "engine/random.h"

namespace quillbee {

int Random::between(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction() { return static_cast<double>(next() >> 11U) * 0x1p-53; }

// SplitMix64: neighbouring seeds, such as two launches a second apart, give unrelated games.
std::uint64_t Random::next() {
  std::uint64_t value = state_ += 0x9e3779b97f4a7c15U;
  value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9U;
  value = (value ^ (value >> 27U)) * 0x94d049bb133111ebU;
  return value ^ (value >> 31U);
}

}  // namespace quillbee
