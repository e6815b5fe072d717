#pragma once

#include <cstdint>
#include <iterator>

namespace quillbee {

// The game's only source of chance. A seed gives the same numbers with every compiler and library.
class Random {
 public:
  void seed(std::uint64_t value) { state_ = value; }

  // A whole number from `low` to `high`, both included; `low` when the range is empty.
  int between(int low, int high);
  // From 0 up to, but without, 1.
  double fraction();
  // One element of a list that is not empty.
  const auto& pick(const auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

 private:
  std::uint64_t next();

  std::uint64_t state_ = 0;
};

}  // namespace quillbee
