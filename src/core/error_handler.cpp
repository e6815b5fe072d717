/*
 * Passes unhandled errors to analytics, and in debug runs also prints them while an allowance
 * counts down. The result of `handle` tells the engine whether the error has been dealt with.
 */
#include "core/error_handler.h"

#include <fmt/format.h>

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::core {

ErrorHandler::ErrorHandler(const Context& context) : Owner(context.engine), context_(context) {}

void ErrorHandler::handleErrors(bool remove) {
  if (!console) console.emplace(engine()).start({.font_size = 6});
  // Cancelled even when listening again, so that one error isn't reported twice.
  listener_.cancel();
  if (!remove) listener_ = listen<UnhandledErrorEvent>([this](const auto& error) { return handle(error); });
}

bool ErrorHandler::handle(const UnhandledErrorEvent& error) {
  context_.utils.logEvent("errors", "errorMessage: " + error.message, "stackTrace: " + error.stack_trace);
  if (!context_.tivoro_settings.debug) return true;

  const std::string header = fmt::format("-- RUNTIME ERROR ( {} ) {}", allowance_, std::string(43, '-'));
  for (const std::string& line : {header, error.message, error.stack_trace, std::string(63, '-')}) {
    if (console) console->print(line, colors::red);
  }
  // Counting from 9 down to -1 swallows ten errors; the eleventh is still logged and printed, but
  // answers false.
  if (allowance_ < 0) return false;
  --allowance_;
  return true;
}

}  // namespace quillbee::core
