// The benchmark's own operator new and delete, which count what is live. The standard's other forms of both call
// these. Mesa's threads allocate too, so the count is atomic.
#include "bench/heap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace quillbee::bench {
namespace {

std::atomic<std::size_t> live_bytes;

void* reserve(std::size_t size, std::size_t alignment) {
  if (alignment == 0) return std::malloc(size == 0 ? 1 : size);
  void* block = nullptr;
  return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void* allocate(std::size_t size, std::size_t alignment) {
  while (true) {
    if (void* block = reserve(size, alignment)) {
      live_bytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
      return block;
    }
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void release(void* block) noexcept {
  if (block == nullptr) return;
  live_bytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

std::size_t live_heap_bytes() { return live_bytes.load(std::memory_order_relaxed); }

}  // namespace quillbee::bench

void* operator new(std::size_t size) { return quillbee::bench::allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return quillbee::bench::allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { quillbee::bench::release(block); }
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept { quillbee::bench::release(block); }
