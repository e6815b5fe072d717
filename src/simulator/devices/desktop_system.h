#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/system.h"
#include "simulator/event_log.h"
#include "simulator/options.h"

namespace quillbee::simulator {

class GlGraphics;

// The operating system of the desktop, or of the device that it imitates.
class DesktopSystem : public System {
 public:
  DesktopSystem(const Options& options, bool opens_browser, GlGraphics& graphics, EventLog& events);

  const SystemInfo& info() const override { return info_; }
  std::vector<std::pair<std::string, std::string>> properties() const override;
  std::size_t memory_in_use() const override;
  void log(std::string_view line) override;
  void show_alert(const Alert& alert, std::function<void(AlertAnswer)> on_answer) override;
  void open_url(const std::string& url) override;
  void request_quit() override;
  void hide_status_bar() override { status_bar_hidden_ = true; }
  void set_immersive_sticky() override { immersive_ = true; }
  void set_activity_indicator(bool shown) override { activity_indicator_ = shown; }

  // Takes the log's lines in place of standard error.
  void redirect_log(std::function<void(std::string_view)> sink) { log_sink_ = std::move(sink); }

  // The newest of the open alerts, which covers the others; null when there is none.
  const Alert* alert() const { return alerts_.empty() ? nullptr : &alerts_.back().alert; }
  // Changes whenever an alert opens or closes.
  int alert_serial() const { return alert_serial_; }
  // These two throw when there is no such alert or button.
  void answer_alert(int button);
  void dismiss_alert() { close_alert(std::nullopt); }

  bool quit_requested() const { return quit_requested_; }
  bool status_bar_hidden() const { return status_bar_hidden_; }
  bool immersive() const { return immersive_; }
  bool activity_indicator() const { return activity_indicator_; }

 private:
  struct OpenAlert {
    Alert alert;
    std::function<void(AlertAnswer)> on_answer;
  };

  void close_alert(AlertAnswer answer);

  SystemInfo info_;
  std::string target_;
  bool opens_browser_;
  GlGraphics& graphics_;
  EventLog& events_;
  std::function<void(std::string_view)> log_sink_;
  std::vector<OpenAlert> alerts_;
  int alert_serial_ = 0;
  bool quit_requested_ = false;
  bool status_bar_hidden_ = false;
  bool immersive_ = false;
  bool activity_indicator_ = false;
};

}  // namespace quillbee::simulator
