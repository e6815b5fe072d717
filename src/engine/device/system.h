#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/screen.h"

namespace quillbee {

enum class Platform { simulator, android, ios, windows };

// Each is empty when the device does not tell.
struct Locale {
  std::string ui_language;
  std::string language;    // "de"
  std::string identifier;  // "de_DE"
  std::string country;     // "DE"
};

struct SystemInfo {
  Platform platform = Platform::simulator;
  std::string platform_name;  // "Android", "iOS", "Windows", "Linux"
  int android_api_level = 0;  // 0 on other platforms
  std::string build;          // of the engine
  std::string app_version;
  std::string bundle_id;  // the package that the app is installed as
  Locale locale;
  Display display;

  bool is_simulator() const { return platform == Platform::simulator; }
};

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

// The button that closed an alert, counted from 1; nothing when it was dismissed.
using AlertAnswer = std::optional<int>;

// The device's operating system.
class System {
 public:
  virtual ~System() = default;

  virtual const SystemInfo& info() const = 0;
  // Everything that the device can tell about itself, as names and values, for developers.
  virtual std::vector<std::pair<std::string, std::string>> properties() const = 0;
  // Bytes that the program has allocated.
  virtual std::size_t memory_in_use() const = 0;

  // One line of the platform's log.
  virtual void log(std::string_view line) = 0;
  // The game goes on behind it. Game code uses `Engine::show_alert`, which gives the answer an owner.
  virtual void show_alert(const Alert& alert, std::function<void(AlertAnswer)> on_answer) = 0;
  virtual void open_url(const std::string& url) = 0;
  virtual void request_quit() = 0;

  virtual void hide_status_bar() = 0;
  // Android: hides the system's bars until the player swipes them in.
  virtual void set_immersive_sticky() = 0;
  virtual void set_activity_indicator(bool shown) = 0;
};

}  // namespace quillbee
