/*
 * Reads the service's reply into a NoticeConfig and refuses it when the text is missing or too big
 * for the banner. Values other than the text are optional and fall back to zero or nothing.
 */
#include "services/privacy/notice_config.h"

#include "core/json_values.h"
#include "core/web_address.h"

namespace quillbee::services {
namespace {

// The two characters, not a line break.
constexpr std::string_view line_separator = "\\n";
// Beyond these the banner would bury the menu, and take long to draw.
constexpr size_t longest_text = 2000;
constexpr size_t most_lines = 30;

}  // namespace

std::optional<NoticeConfig> parse_notice_config(std::string_view body) {
  const Json reply = core::decode_json(body).value_or(Json());
  const std::string text = core::loose_text(core::field(reply, "t")).value_or("");
  if (text.empty() || text.size() > longest_text) return std::nullopt;

  const auto number = [&reply](std::string_view key) {
    return core::loose_number(core::field(reply, key)).value_or(0);
  };
  NoticeConfig config{.outside_eu = text == "e",
                      .lines = my_split(text, line_separator),
                      .close_time = Millis{number("ttc")},
                      .y_offset = number("y"),
                      .privacy_url = core::as_text(core::field(reply, "pp")),
                      .notify = number("n") > 0};
  // Counted after the split, empty lines included: 30 pass, 31 do not.
  if (config.lines.size() > most_lines) return std::nullopt;
  // A bad address costs only the address; the notice stays, and PrivacyNotice uses the one from
  // the settings.
  if (config.privacy_url && !core::is_web_address(*config.privacy_url)) config.privacy_url.reset();
  return config;
}

std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // Each round cuts one piece off the front, so "a.b." gives "a", "b" and an empty piece. An empty
  // separator would match at 0 forever.
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace quillbee::services
