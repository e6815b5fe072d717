#include "engine/dispatcher.h"

#include <utility>

namespace quillbee {

Dispatcher::Dispatcher(ErrorSink report, std::function<void()> settle)
    : report_(std::move(report)), settle_(std::move(settle)) {}

void Dispatcher::report(std::string_view message, std::string_view where) {
  if (reporting_) return;  // an error handler that fails would call itself for ever
  reporting_ = true;
  run("error handler", [&] { report_(message, where); });
  reporting_ = false;
}

}  // namespace quillbee
