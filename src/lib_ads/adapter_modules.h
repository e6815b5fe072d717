#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "lib_ads/ad_adapter.h"
#include "lib_ads/context.h"

namespace quillbee::lib_ads {

using AdapterFactory = std::function<std::unique_ptr<AdAdapter>(Context&)>;
// By provider key. The start-up hands in those that the build carries.
using AdapterFactories = std::map<std::string, AdapterFactory, std::less<>>;

// Where adapters come from: each is made when it is first asked for, and kept for the run.
class AdapterModules {
 public:
  AdapterModules(Context& context, AdapterFactories factories) : context_(context), factories_(std::move(factories)) {}

  // Null for a key without a factory.
  AdAdapter* load(const std::string& provider);

 private:
  Context& context_;
  AdapterFactories factories_;
  std::map<std::string, std::unique_ptr<AdAdapter>> loaded_;
};

}  // namespace quillbee::lib_ads
