/*
 * Answers the engine's questions about the device from the options, the running machine and the
 * graphics, and records what the game asks of the system. Alerts, opened addresses and the wish to
 * quit go to the event log first. Alerts then wait on a stack until an answer or a dismissal takes
 * the newest one off and calls its callback. Quitting and the screen flags are only remembered
 * here, for the owner to read.
 */
#include "simulator/devices/desktop_system.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cctype>
#include <iostream>

#include "simulator/gl/gl_graphics.h"

namespace quillbee::simulator {
namespace {

std::string name_of(Platform platform) {
  switch (platform) {
    case Platform::android: return "Android";
    case Platform::ios: return "iOS";
    case Platform::windows: return "Windows";
    case Platform::simulator: break;
  }
  return "Linux";
}

// From "de", "de_DE" or "zh-Hant-TW".
Locale locale_of(const std::string& identifier) {
  const size_t last_mark = identifier.find_last_of("_-");
  // A last part of up to three characters counts as the country. "zh-Hant-TW" gives the country TW
  // and the interface language zh-Hant, while "zh-Hant" has no country because Hant is too long.
  const bool has_country = last_mark != std::string::npos && identifier.size() - last_mark <= 4;
  return {.ui_language = has_country ? identifier.substr(0, last_mark) : identifier,
          .language = identifier.substr(0, identifier.find_first_of("_-")),
          .identifier = identifier,
          .country = has_country ? identifier.substr(last_mark + 1) : ""};
}

}  // namespace

DesktopSystem::DesktopSystem(const Options& options, bool opens_browser, GlGraphics& graphics, EventLog& events)
    : info_{.platform = options.platform,
            .platform_name = name_of(options.platform),
            .android_api_level = options.platform == Platform::android ? options.api_level : 0,
            .build = build_info::version,
            .app_version = build_info::version,
            .bundle_id = "com.tivoro.premium.quillbee4",
            .locale = locale_of(options.locale),
            .display = options.display},
      target_(options.target),
      opens_browser_(opens_browser),
      graphics_(graphics),
      events_(events),
      log_sink_([](std::string_view line) { std::cerr << fmt::format("{}\n", line); }) {}

// Built anew at each call, so the texture memory is current.
std::vector<std::pair<std::string, std::string>> DesktopSystem::properties() const {
  utsname machine{};
  uname(&machine);
  const GlGraphics::Limits limits = graphics_.limits();
  const bool is_android = info_.platform == Platform::android;
  // The Android keys are present on every platform, but hold an empty text on the others.
  const auto on_android = [&](const auto& value) { return is_android ? fmt::to_string(value) : ""; };
  constexpr double dpi = 320;  // of a common phone

  // The inches follow from the assumed density: a width of 720 pixels gives 720 / 320 = 2.25.
  return {{"android_app_version_code", on_android(1)},
          {"android_package_name", on_android(info_.bundle_id)},
          {"android_approximate_dpi", on_android(dpi)},
          {"android_density_name", on_android("xhdpi")},
          {"android_width_in_inches", on_android(info_.display.width / dpi)},
          {"android_height_in_inches", on_android(info_.display.height / dpi)},
          {"android_x_dpi", on_android(dpi)},
          {"android_y_dpi", on_android(dpi)},
          {"app_name", "Quillbee"},
          {"app_version", info_.app_version},
          {"architecture", machine.machine},
          {"build", info_.build},
          {"device_id", ""},
          {"environment", info_.is_simulator() ? "simulator" : "device"},
          {"ios_advertising_identifier", ""},
          {"ios_advertising_tracking", ""},
          {"ios_vendor_identifier", ""},
          {"device_model", "Desktop"},
          {"device_name", machine.nodename},
          {"platform_name", info_.platform_name},
          {"platform_version", is_android ? fmt::to_string(info_.android_api_level) : machine.release},
          {"max_texture_size", fmt::to_string(limits.texture_size)},
          {"max_texture_units", fmt::to_string(limits.texture_units)},
          {"target_store", target_},
          {"texture_memory", fmt::to_string(graphics_.texture_memory())},
          {"system_version", machine.version}};
}

std::size_t DesktopSystem::memory_in_use() const {
  const auto heap = mallinfo2();
  // Large blocks are mapped outside the heap and counted separately, so both figures are needed.
  // Freed memory that the allocator keeps is not included.
  return heap.uordblks + heap.hblkhd;
}

void DesktopSystem::log(std::string_view line) { log_sink_(line); }

void DesktopSystem::show_alert(const Alert& alert, std::function<void(AlertAnswer)> on_answer) {
  events_.add(alert);
  alerts_.push_back({alert, std::move(on_answer)});
  // Together with the increment in close_alert, this lets an observer notice a change even when
  // one alert has replaced another.
  ++alert_serial_;
}

void DesktopSystem::answer_alert(int button) {
  // Buttons count from 1, so an alert with two of them takes 1 and 2 and refuses 0 and 3. With no
  // alert open the check is skipped, and close_alert throws instead. A refused number leaves the
  // alert open.
  if (alert() && (button < 1 || button > std::ssize(alert()->buttons))) {
    throw std::invalid_argument(fmt::format("the alert has no button {}", button));
  }
  close_alert(button);
}

void DesktopSystem::close_alert(AlertAnswer answer) {
  if (!alert()) throw std::invalid_argument("no alert is open");
  // The callback is moved out and the alert removed before the call, because the callback may show
  // another alert. That one would otherwise be the one removed, and the growing list could move
  // the function while it runs.
  const auto on_answer = std::move(alerts_.back().on_answer);
  alerts_.pop_back();
  ++alert_serial_;
  // An alert may come without a callback, and calling an empty std::function throws.
  if (on_answer) on_answer(answer);
}

void DesktopSystem::open_url(const std::string& url) {
  // Recorded before any check, so the log also shows addresses that are not opened.
  events_.add(UrlOpened{url});
  if (!opens_browser_) return;
  // Addresses also come from servers, and the desktop would as readily open a local file or take an option.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    log(fmt::format("Only web pages open on the desktop: {}", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    log(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
  }
}

void DesktopSystem::request_quit() {
  events_.add(QuitRequested{});
  // Nothing stops here: the flag stays set, and whoever runs the game has to look at it.
  quit_requested_ = true;
}

}  // namespace quillbee::simulator
