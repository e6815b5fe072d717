#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/texture.h"

namespace quillbee::simulator {

// The making of one texture's pixels, by a worker or by whoever needs them first.
class Decoding {
 public:
  explicit Decoding(std::function<Bitmap()> produce);

  // Waits for a worker that has begun, or else makes the pixels on this thread. Once only.
  Bitmap take();
  // False when somebody else has begun.
  bool run();

 private:
  std::packaged_task<Bitmap()> task_;
  std::future<Bitmap> bitmap_;
  std::atomic_flag begun_;
};

// Threads that make pixels ahead of need; they start with the first job. A job holds its own copy of the
// producer, and one that nobody waits for any more is dropped or left to finish unseen.
class Decoders {
 public:
  explicit Decoders(size_t threads) : threads_(threads) {}
  Decoders(const Decoders&) = delete;
  Decoders& operator=(const Decoders&) = delete;
  ~Decoders();

  // The producer must be safe to call on another thread. `urgent` goes before the jobs already waiting.
  std::shared_ptr<Decoding> start(std::function<Bitmap()> produce, bool urgent);

 private:
  void work(const std::stop_token& stop);

  size_t threads_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<Decoding>> waiting_;
  std::vector<std::jthread> workers_;  // last, so that they end before what they use
};

}  // namespace quillbee::simulator
