#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/developer/object_browser.h"
#include "core/error_handler.h"
#include "core/system_ui.h"
#include "hub/context.h"
#include "lib_ads/lib_ads_v2.h"
#include "services/_tmp/simulated_ads.h"
#include "services/context.h"
#include "services/game_services.h"
#include "services/reminders.h"
#include "services/remote_config.h"

namespace quillbee::app {

// What the host decides about a run.
struct Launch {
  core::Target target = core::Target::sorvanti;
  bool debug = false;
  std::vector<std::pair<std::string, Json>> overrides;  // of single settings, in this order
};

// The whole game on one engine: it owns the modules that live for the run, and starts them in their order.
// The host clears the engine before it frees the game.
class Game : private Owner {
 public:
  // The device gets this long to settle before anything is loaded.
  static constexpr Millis start_delay = 500ms;

  // Throws `std::invalid_argument` for an override that the settings do not take.
  Game(Engine& engine, const Launch& launch);

  core::Context& core() { return core_; }
  hub::Context& hub() { return hub_; }

  // For hosts that let a developer jump: the standard scene change, with that patient if one is given.
  void go_to(const std::string& scene, std::optional<int> patient);

 private:
  void print_banner() const;
  void start_up();
  void ask_remote_config();
  void start_analytics();
  void choose_language();
  void start_notifications();
  core::Gate gate();
  void start_ads();
  void prepare_menu_services();
  void start_sounds();
  void choose_image_suffix();
  void add_scenes();
  void start_game_services();
  bool route_key(const KeyEvent& key);

  core::Context core_;
  core::ErrorHandler error_handler_{core_};
  core::ObjectBrowser cf_object_browser_{core_};
  std::optional<services::RemoteConfig> remote_config_;
  std::optional<services::Reminders> lib_notification_;
  std::optional<lib_ads::LibAds> lib_ads_;
  std::optional<services::SimulatedAds> simulated_ads_;
  std::optional<services::GameServices> gamenetworks_;
  std::optional<services::Context> services_;
  hub::Context hub_{core_};
  std::optional<core::SystemUi> system_ui_;
};

}  // namespace quillbee::app
