#pragma once

#include <algorithm>
#include <deque>

namespace quillbee::wards {

// Nodes that wait to be used again. It does not own them.
template <typename T>
class Pool {
 public:
  // False when it is there already.
  bool put(T& node) {
    if (std::ranges::find(waiting_, &node) != waiting_.end()) return false;
    waiting_.push_back(&node);
    return true;
  }

  // The one that has waited longest, or null.
  T* take() {
    if (waiting_.empty()) return nullptr;
    T* oldest = waiting_.front();
    waiting_.pop_front();
    return oldest;
  }

 private:
  std::deque<T*> waiting_;
};

}  // namespace quillbee::wards
