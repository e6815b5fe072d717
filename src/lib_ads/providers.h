#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/debug_log.h"
#include "engine/owner.h"
#include "lib_ads/ad_settings.h"

namespace quillbee::lib_ads {

// The networks that the settings in force name, and their staggered start.
class Providers : public Owner {
 public:
  Providers(Engine& engine, const core::DebugLog& log) : Owner(engine), log_(log) {}

  // Forgets the providers of the last settings. `load` answers null for an adapter that the build lacks.
  void rebuild(const std::vector<ProviderStart>& starts, const std::function<AdAdapter*(const std::string&)>& load);
  // Starts those that can be started, a second apart, and answers how long the last has to wait.
  Millis init_providers();
  void stop_timers();

  // A hook's adapter, started or not; null when it did not load.
  AdAdapter* loaded(const Hook& hook) const;
  // The same, once its `init` has been called.
  AdAdapter* ready(const Hook& hook) const;

  void pass_on(const SystemEvent& event) const;

 private:
  struct Provider : ProviderStart {
    AdAdapter* lib = nullptr;
    bool initialized = false;
    Timer init_timer;
  };

  const Provider* find(const Hook& hook) const;

  const core::DebugLog& log_;
  std::vector<Provider> providers_data_;
};

}  // namespace quillbee::lib_ads
