#pragma once

#include <array>

#include "lib_ads/adapter_modules.h"
#include "lib_ads/debug_tools.h"
#include "lib_ads/interstitial_unit.h"
#include "lib_ads/lib_ads_utils.h"
#include "lib_ads/native_helpers.h"
#include "lib_ads/settings_source.h"
#include "lib_ads/video_unit.h"

namespace quillbee::lib_ads {

// The parts of the mediation engine, and their life: the start, the application of settings, and the new start
// after a long stay in the background.
class Mediator : public Owner {
 public:
  Mediator(core::Context& core, Switches& switches, AdapterFactories adapters);

  LibAdsUtils lib_ads_utils;
  Mediation mediation;
  AdapterModules modules;
  SettingsSource settings_source{mediation};
  BannerUnit banners{mediation};
  PanelUnit panels{mediation};
  AdBreak ad_break{mediation, banners, panels};
  InterstitialUnit interstitials{mediation, ad_break};
  VideoUnit videos{mediation, ad_break};
  DebugTools debug_tools{engine(), *this};

  // For developers: lets the real adapters start on the desktop.
  bool skip_simulator_check = false;

  // Does nothing while the engine is started.
  void init();
  // Fetches the settings, and applies whichever are in force afterwards.
  void update_settings();

  std::array<AdUnit*, 4> units() { return {&interstitials, &videos, &banners, &panels}; }
  AdUnit& unit(Unit kind) { return *units().at(static_cast<size_t>(kind)); }
  bool use_simulated_ads() const;

 private:
  bool ads_wanted() const { return mediation.runs(Unit::video); }
  // Why the engine cannot start, if it cannot.
  std::optional<std::string> obstacle() const;
  void start_library();
  void on_settings_updated();
  void build_units();
  AdAdapter* load_adapter(const std::string& provider);
  void on_system_event(const SystemEvent& event);
  void restart();
  void stop_timers();

  NativeHelpers native_helpers_{mediation};
  Seconds last_suspended_{};
};

}  // namespace quillbee::lib_ads
