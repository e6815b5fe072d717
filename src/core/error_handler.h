#pragma once

#include <optional>

#include "core/developer/console.h"
#include "engine/owner.h"

namespace quillbee::core {

struct Context;

// Reports every unhandled error to analytics and lets the game go on: a child can do nothing with an error
// message. In debug runs it shows them on the console, and leaves all after the first ten to the platform.
class ErrorHandler : private Owner {
 public:
  explicit ErrorHandler(const Context& context);

  // Made by the first `handleErrors`.
  std::optional<Console> console;

  void handleErrors(bool remove = false);

 private:
  bool handle(const UnhandledErrorEvent& error);

  const Context& context_;
  Listener listener_;
  int allowance_ = 9;  // the errors that are still swallowed after the next
};

}  // namespace quillbee::core
