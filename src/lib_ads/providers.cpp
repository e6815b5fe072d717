/*
 * Holds one entry for each provider start in the settings and calls the adapters' `init` at
 * staggered times. `rebuild` fills the list, `init_providers` then sets a timer for each entry,
 * and a timer marks its entry as initialized when it fires. Hooks find their adapter by the
 * provider key.
 */
#include "lib_ads/providers.h"

#include <algorithm>

namespace quillbee::lib_ads {
namespace {

constexpr Millis start_spacing = 1s;

}  // namespace

void Providers::rebuild(const std::vector<ProviderStart>& starts,
                        const std::function<AdAdapter*(const std::string&)>& load) {
  // The pending timers refer to elements of the list, so they are cancelled before it is cleared.
  stop_timers();
  providers_data_.clear();
  for (const ProviderStart& start : starts) providers_data_.push_back({start, load(start.provider)});
}

Millis Providers::init_providers() {
  int started = 0;
  for (Provider& provider : providers_data_) {
    if (!provider.lib || !provider.lib->init) {
      log_("provider {} cannot be started", provider.provider);
      continue;
    }
    // An entry that cannot be started takes no slot: three that can get delays of 0, 1 and 2 s,
    // and the answer is 2 s.
    provider.init_timer = after(start_spacing * started++, [&provider] {
      provider.lib->init(provider.init_params);
      provider.initialized = true;
    });
  }
  return start_spacing * std::max(started - 1, 0);
}

void Providers::stop_timers() {
  for (const Provider& provider : providers_data_) provider.init_timer.cancel();
}

AdAdapter* Providers::loaded(const Hook& hook) const {
  const Provider* provider = find(hook);
  return provider ? provider->lib : nullptr;
}

AdAdapter* Providers::ready(const Hook& hook) const {
  const Provider* provider = find(hook);
  return provider && provider->initialized ? provider->lib : nullptr;
}

void Providers::pass_on(const SystemEvent& event) const {
  for (const Provider& provider : providers_data_) {
    if (provider.lib && provider.lib->onSystemEvent) provider.lib->onSystemEvent(event);
  }
}

const Providers::Provider* Providers::find(const Hook& hook) const {
  const auto found = std::ranges::find(providers_data_, hook.p, &Provider::provider);
  return found == providers_data_.end() ? nullptr : &*found;
}

}  // namespace quillbee::lib_ads
