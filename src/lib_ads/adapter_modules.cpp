/*
 * Looks for the factory before touching `loaded_`, so that an unknown provider leaves no empty
 * entry behind.
 */
#include "lib_ads/adapter_modules.h"

namespace quillbee::lib_ads {

AdAdapter* AdapterModules::load(const std::string& provider) {
  const auto factory = factories_.find(provider);
  if (factory == factories_.end()) return nullptr;

  std::unique_ptr<AdAdapter>& adapter = loaded_[provider];
  if (!adapter) adapter = factory->second(context_);
  return adapter.get();
}

}  // namespace quillbee::lib_ads
