#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"

namespace quillbee::services {

// What the privacy-notice service answers.
struct NoticeConfig {
  bool outside_eu = false;  // no notice is due
  std::vector<std::string> lines;
  Millis close_time{};                     // 0: it stays until it is closed
  double y_offset = 0;                     // below the top of the screen
  std::optional<std::string> privacy_url;  // only ever a web address
  bool notify = false;                     // the service wants to hear when the notice opens and closes
};

// Nothing unless the body is a JSON object with a text that a banner can hold.
std::optional<NoticeConfig> parse_notice_config(std::string_view body);

// The pieces around a separator that is not empty. Empty pieces stay, so there is at least one.
std::vector<std::string> my_split(std::string_view text, std::string_view separator);

}  // namespace quillbee::services
