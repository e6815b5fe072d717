#pragma once

#include <optional>
#include <string>

#include "lib_ads/ad_adapter.h"

namespace quillbee::lib_ads {

class Mediator;

// Each that is given takes the place of the engine's own value.
struct DebugParams {
  std::optional<std::string> download_settings_url;
  bool get_remote_settings_disabled = false;
  bool skip_simulator_check = false;
  std::optional<Millis> interstitial_preload_after_time;
  std::optional<Millis> video_preload_after_time;
  std::optional<Millis> min_time_between_ads;  // until the settings are next applied
  std::optional<int> change_scene_max_counter;
  std::optional<Millis> interstitial_preload_delay;
  std::optional<Millis> video_preload_delay;
};

struct TestEvent {
  std::optional<std::string> provider;  // by default the one whose answer is awaited
  AdAction action = AdAction::preload;
  bool success = false;
  Millis delay{};
};

// Ways for a developer to steer the mediation engine by hand. None does anything outside debug builds.
class DebugTools : public Owner {
 public:
  DebugTools(Engine& engine, Mediator& mediator) : Owner(engine), mediator_(mediator) {}

  void set_debug_params(const DebugParams& params);
  // Answers in the name of an adapter. One that has not gone out yet is dropped.
  void dispatch_test_event(Unit unit, const TestEvent& params = {});
  // While ads are simulated: turns an adapter into one whose loads the developer answers in an alert, and whose
  // ads are yellow cards.
  void inject_simulated_ads(AdAdapter& lib);

 private:
  bool enabled() const;
  // Lets the developer choose the `success` of an answer.
  void ask(const std::string& title, const std::string& message, Unit unit, const TestEvent& answer);
  void show_card(const std::string& provider, const std::string& caption, Callback on_closed);

  Mediator& mediator_;
  Timer test_dispatch_timer_;
};

}  // namespace quillbee::lib_ads
