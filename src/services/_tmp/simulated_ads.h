#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/debug_log.h"
#include "lib_ads/lib_ads_v2.h"

namespace quillbee::services {

// Stands in for the advertising networks when a debug build runs on the desktop: every load succeeds after two
// seconds, and every show opens a `SimulatedAd`.
class SimulatedAds : public Owner {
 public:
  static constexpr Millis load_time = 2s;

  // Offers itself to the mediation engine, which takes it up only where ads are to be simulated.
  SimulatedAds(core::Context& core, lib_ads::LibAds& lib_ads);

  // A fake adapter; for the house ads, which need no plug-in, the real one.
  lib_ads::AdAdapter* get_lib_ads_simulated_plugin(const std::string& provider = "SimulatedAds");

  // For developers: answers the game's calls for rewarded videos itself, without the engine's waterfall.
  // `force` allows that on a device too. False outside debug builds.
  bool load_simulated_ads(bool force = false, bool enable = true);

  // Reports the outcome of a load after the delay.
  void preload(lib_ads::HookType kind, bool success = true, Millis delay = load_time, const std::string& provider = {});

 private:
  std::unique_ptr<lib_ads::AdAdapter> make_adapter(const std::string& provider);
  bool overriding() const { return lib_ads_.overrides.has_value(); }
  void begin_override();
  void report(lib_ads::HookType kind, const lib_ads::AdAnswer& answer);
  void show(lib_ads::HookType kind, const std::optional<std::string>& provider);
  void on_interstitial_finished();
  void on_rewarded_video_finished(bool success);

  core::Context& core_;
  lib_ads::LibAds& lib_ads_;
  core::DebugLog log_;
  std::map<std::string, std::unique_ptr<lib_ads::AdAdapter>> adapters_;
  bool rewarded_video_ready_ = false;  // shared by all the fake adapters
};

}  // namespace quillbee::services
