#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/game_test.h"
#include "support/loopback_server.h"

namespace quillbee::tests {

// The whole game, with a loopback server in place of the maker's services.
class OnlineTest : public GameTest {
 protected:
  static constexpr const char* config_path = "/c/tivoro_rc.php";
  static constexpr const char* list_path = "/list.php";
  static constexpr const char* notice_path = "/get_gdpr_config.php";

  // The "play" edition on Android, at the menu.
  GameDevice& launch_online(simulator::Options options = {}) {
    options.target = "play";
    options.platform = Platform::android;
    options.services = server.url();
    return launch(std::move(options));
  }
  void serve(const std::string& path, const Json& reply) { server.serve(path, {.body = reply.dump()}); }

  bool shows(std::string_view image) { return device().shows(image); }
  void tap_image(std::string_view image) { device().tap_image(image); }
  // Types the right sum and waits for the gate to close.
  void pass_gate() {
    for (const char digit : device().gate_answer()) {
      tap_image(std::string("parental_gate/") + digit + ".png");
    }
    tap_image("parental_gate/continue.png");
    ASSERT_TRUE(device().advance_until([this] { return !device().game().hub().parental_gate.is_open(); }));
  }

  std::vector<std::string> opened_pages() {
    std::vector<std::string> pages;
    for (const auto& opened : device().events().all<simulator::UrlOpened>()) pages.push_back(opened.url);
    return pages;
  }
  // The paths with their queries.
  std::vector<std::string> asked(const std::string& path) const {
    std::vector<std::string> targets;
    for (const auto& request : server.requests(path)) targets.push_back(request.target);
    return targets;
  }
  // The contents of the files that lie in the documents directory itself, but for those whose names begin so.
  std::map<std::string, std::string> files_except(const std::vector<std::string>& beginnings) const {
    std::map<std::string, std::string> files;
    for (const std::string& name : files_in(documents.path())) {
      const auto begins_it = [&name](const std::string& beginning) { return name.starts_with(beginning); };
      if (std::ranges::none_of(beginnings, begins_it)) files[name] = documents.read(name);
    }
    return files;
  }

  LoopbackServer server;
};

}  // namespace quillbee::tests
