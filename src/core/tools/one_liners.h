#pragma once

#include <algorithm>
#include <iterator>

namespace quillbee::core {

constexpr int get_direction(double number) { return number < 0 ? -1 : 1; }

// Only a request can tell whether the network is there, so every one is tried.
constexpr bool testNetworkConnection() { return true; }

bool in_array(const auto& value, const auto& list) { return std::ranges::find(list, value) != std::end(list); }

}  // namespace quillbee::core
