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
#include "simulator/gl/patches.h"

namespace quillbee::simulator {

// A texture's pixels, with the parts of them that show: all that can be made of it away from the graphics device.
struct Decoded {
  Bitmap bitmap;
  std::vector<Patch> patches;
};

Decoded decode(const std::function<Bitmap()>& produce);

// The making of one texture's pixels, by a worker or by whoever needs them first.
class Decoding {
 public:
  explicit Decoding(std::function<Bitmap()> produce);

  // Waits for a worker that has begun, or else makes the pixels on this thread. Once only.
  Decoded take();
  // Makes the pixels, unless somebody else has begun.
  void run();

 private:
  std::packaged_task<Decoded()> task_;
  std::future<Decoded> decoded_;
  std::atomic_flag begun_;
};

// Threads that make pixels, for now or for later; they start with the first job. Only a few work on jobs for later
// at a time, so that the frames drawn meanwhile keep most of the machine. A job holds its own copy of the
// producer, and one that nobody waits for any more is dropped or left to finish unseen.
class Decoders {
 public:
  enum class Need { now, later };

  Decoders(size_t threads, size_t threads_for_later) : threads_(threads), threads_for_later_(threads_for_later) {}
  Decoders(const Decoders&) = delete;
  Decoders& operator=(const Decoders&) = delete;
  ~Decoders();

  // The producer must be safe to call on another thread.
  std::shared_ptr<Decoding> start(std::function<Bitmap()> produce, Need need);
  // A job for later that is needed now after all.
  void hurry(const std::shared_ptr<Decoding>& decoding);

 private:
  void add(const std::shared_ptr<Decoding>& decoding, Need need);
  void work(const std::stop_token& stop);
  // Under the lock; empty when there is nothing this thread may do.
  std::deque<std::weak_ptr<Decoding>>* next_queue();

  const size_t threads_;
  const size_t threads_for_later_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<Decoding>> for_now_;
  std::deque<std::weak_ptr<Decoding>> for_later_;
  size_t working_for_later_ = 0;
  std::vector<std::jthread> workers_;  // last, so that they end before what they use
};

}  // namespace quillbee::simulator
