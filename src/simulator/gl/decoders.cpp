/*
 * Makes textures' pixels on worker threads, or on the thread that needs them if no worker has
 * begun. The queues hold weak pointers, so a job lives only as long as someone holds it, and an
 * atomic flag lets just one thread run it.
 */
#include "simulator/gl/decoders.h"

namespace quillbee::simulator {

Decoded decode(const std::function<Bitmap()>& produce) {
  Decoded decoded{.bitmap = produce()};
  decoded.patches = find_patches(decoded.bitmap);
  return decoded;
}

Decoding::Decoding(std::function<Bitmap()> produce)
    : task_([produce = std::move(produce)] { return decode(produce); }), decoded_(task_.get_future()) {}

Decoded Decoding::take() {
  run();
  // Also rethrows what the producer threw, as the task keeps it in the future.
  return decoded_.get();
}

void Decoding::run() {
  if (begun_.test_and_set()) return;
  task_();
  task_ = {};  // what the producer holds, such as a document's bytes, goes at once
}

Decoders::~Decoders() {
  // All are told to stop before any is joined, so they wind down together; a job already running
  // is finished first.
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
}

std::shared_ptr<Decoding> Decoders::start(std::function<Bitmap()> produce, Need need) {
  auto decoding = std::make_shared<Decoding>(std::move(produce));
  add(decoding, need);
  return decoding;
}

// It may stand in both queues: whoever comes second finds it begun.
void Decoders::hurry(const std::shared_ptr<Decoding>& decoding) { add(decoding, Need::now); }

void Decoders::add(const std::shared_ptr<Decoding>& decoding, Need need) {
  {
    const std::scoped_lock lock(mutex_);
    (need == Need::now ? for_now_ : for_later_).push_back(decoding);
    if (workers_.empty()) {
      for (size_t i = 0; i < threads_; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
  }
  wake_.notify_one();
}

std::deque<std::weak_ptr<Decoding>>* Decoders::next_queue() {
  if (!for_now_.empty()) return &for_now_;
  if (!for_later_.empty() && working_for_later_ < threads_for_later_) return &for_later_;
  return nullptr;
}

void Decoders::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait still returns true after a stop if a job is queued, hence the second check.
  while (wake_.wait(lock, stop, [this] { return next_queue() != nullptr; }) && !stop.stop_requested()) {
    std::deque<std::weak_ptr<Decoding>>& queue = *next_queue();
    const bool for_later = &queue == &for_later_;
    const std::weak_ptr<Decoding> next = std::move(queue.front());
    queue.pop_front();
    working_for_later_ += for_later ? 1 : 0;
    lock.unlock();
    // Run without the lock, so that others can queue and take jobs meanwhile.
    if (const auto decoding = next.lock()) decoding->run();  // none when its texture has gone
    lock.lock();
    if (for_later) {
      --working_for_later_;
      wake_.notify_one();  // another may take up a job for later
    }
  }
}

}  // namespace quillbee::simulator
