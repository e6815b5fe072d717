#pragma once

#include <string_view>

namespace quillbee::core {

// Whether an address that a server has sent may be opened. Any other scheme could start a call, a purchase or
// another app.
constexpr bool is_web_address(std::string_view address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace quillbee::core
