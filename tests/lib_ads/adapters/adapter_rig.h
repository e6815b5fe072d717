#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "lib_ads/adapters/network_adapter.h"
#include "lib_ads/lib_ads_utils.h"
#include "support/test_device.h"

namespace quillbee::lib_ads::adapters {

using core::Target;
using Lines = std::vector<std::string>;

inline const Hook full_hook{.pid = "P", .sid = "S", .tid = "T"};
inline const InitParams full_params{.pid = "P", .sid = "S"};

// One adapter on an imitated device. So that no two flags can be swapped unnoticed, the GDPR applies without
// consent, and ads are in test mode with `debug` off.
class AdapterRig : public tests::TestDevice {
 public:
  explicit AdapterRig(Target target = Target::play, Display display = {});
  ~AdapterRig() override { engine().clear(); }

  core::Settings& settings() { return core_.tivoro_settings; }
  void start_analytics() { core_.utils.init_firebase_analytics(); }

  template <typename Adapter = NetworkAdapter>
  Adapter& load(const std::string& provider) {
    return dynamic_cast<Adapter&>(make(provider));
  }
  // Loaded, started with both ids, and with all of that forgotten.
  template <typename Adapter = NetworkAdapter>
  Adapter& start(const std::string& provider) {
    auto& adapter = load<Adapter>(provider);
    adapter.init(full_params);
    take();
    return adapter;
  }

  // What has happened since the last call, in order and joined by "; ": native calls as `name(1,'a')`, a
  // library's as `Member('operation')`, answers as "video preload +" and analytics events as "#name".
  std::string take();
  // What a native report comes to.
  std::string report(Json event);
  // The plug-in that was last called, and the last answer in full.
  const std::string& last_plugin() const { return last_plugin_; }
  const AdAnswer& last_answer() const { return last_answer_; }

 private:
  AdAdapter& make(const std::string& provider);
  void note_calls();
  void note_answer(std::string_view unit, const AdAnswer& answer);

  core::Context core_;
  LibAdsUtils utils_{core_};
  Context context_{engine(), core_, utils_};
  Owner observer_{engine()};
  std::string provider_;
  std::unique_ptr<AdAdapter> adapter_;
  Lines lines_;
  std::string last_plugin_;
  AdAnswer last_answer_;
};

}  // namespace quillbee::lib_ads::adapters
