#pragma once

#include <cstddef>

namespace quillbee::bench {

// The bytes that operator new has handed out and delete has not yet taken back, in the whole process.
std::size_t live_heap_bytes();

}  // namespace quillbee::bench
