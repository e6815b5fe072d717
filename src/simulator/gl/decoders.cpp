#include "simulator/gl/decoders.h"

namespace quillbee::simulator {

Decoding::Decoding(std::function<Bitmap()> produce) : task_(std::move(produce)), bitmap_(task_.get_future()) {}

Bitmap Decoding::take() {
  run();
  return bitmap_.get();
}

bool Decoding::run() {
  if (begun_.test_and_set()) return false;
  task_();
  task_ = {};  // what the producer holds, such as a document's bytes, goes at once
  return true;
}

Decoders::~Decoders() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();
}

std::shared_ptr<Decoding> Decoders::start(std::function<Bitmap()> produce, bool urgent) {
  auto decoding = std::make_shared<Decoding>(std::move(produce));
  {
    const std::scoped_lock lock(mutex_);
    if (urgent) {
      waiting_.push_front(decoding);
    } else {
      waiting_.push_back(decoding);
    }
    if (workers_.empty()) {
      for (size_t i = 0; i < threads_; ++i) workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
  }
  wake_.notify_one();
  return decoding;
}

void Decoders::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const std::weak_ptr<Decoding> next = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    if (const auto decoding = next.lock()) decoding->run();  // none when its texture has gone
    lock.lock();
  }
}

}  // namespace quillbee::simulator
