#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace quillbee {

// Every call into game code goes through here, so that an error ends that one call and no more, and so
// that work which must not happen under a running handler waits until all of them have returned.
class Dispatcher {
 public:
  using ErrorSink = std::function<void(std::string_view message, std::string_view where)>;

  Dispatcher(ErrorSink report, std::function<void()> settle);

  // `where` names the kind of call for the error report.
  void run(std::string_view where, auto&& call) {
    ++depth_;
    try {
      call();
    } catch (const std::exception& error) {
      report(error.what(), where);
    }
    if (depth_ == 1) settle_();
    --depth_;
  }

  void report(std::string_view message, std::string_view where);

 private:
  ErrorSink report_;
  std::function<void()> settle_;
  int depth_ = 0;
  bool reporting_ = false;
};

}  // namespace quillbee
