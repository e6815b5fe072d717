#pragma once

#include <memory>
#include <stdexcept>

namespace quillbee {

// Tells whether an `Owner` is still there. Safe to keep for any length of time.
class Lifetime {
 public:
  // Of nothing: never alive.
  Lifetime() = default;

  bool alive() const { return state_ && *state_ == State::alive; }
  // Also true for a destroyed node until the running dispatch has unwound.
  bool in_memory() const { return state_ && *state_ != State::freed; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Owner;
  enum class State { alive, ended, freed };

  std::shared_ptr<State> state_;
};

// A pointer to a node or another owner that may go before its holder does. It reads as false once the
// target is destroyed, and following it after that is an error that the engine reports, never a crash.
// A child that lives as long as its holder needs none of this: keep a plain reference or pointer.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(&target), lifetime_(target.lifetime()) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return lifetime_.alive(); }
  // Null once the target is destroyed.
  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  T* operator->() const {
    if (!lifetime_.in_memory()) throw std::logic_error("use of a destroyed object");
    return target_;
  }
  T& operator*() const { return *operator->(); }
  // Destroys the target if it is still there, and forgets it.
  void destroy() {
    T* target = get();
    *this = {};
    if (target) target->destroy();
  }
  bool operator==(const Ref&) const = default;

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace quillbee
