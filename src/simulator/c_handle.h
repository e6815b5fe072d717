#pragma once

#include <memory>

namespace quillbee::simulator {

template <auto release>
struct ReleaseWith {
  void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library, and gives it back with that library's function.
template <typename T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace quillbee::simulator
