#pragma once

#include <optional>

#include "lib_ads/adapter_modules.h"
#include "lib_ads/house/creative_loader.h"

namespace quillbee {
class Group;
}

namespace quillbee::lib_ads::house {

// The maker's own ad network, which promotes the maker's other games in interstitials.
class HouseAdapter : public AdAdapter {
 public:
  HouseAdapter(Context& context, core::Gate gate);

  bool initialized() const { return initialized_; }
  // The answer also goes out as an InterstitialEvent `is_loaded`.
  bool is_interstitial_loaded() const;
  // Made by the first load, with that hook's `pid`, and kept for the run.
  std::optional<CreativeLoader> interstitial;

  // The developer test panel, on the stage. The caller removes it.
  Group& test(double x = 0, double y = 0);

 private:
  // What has kept it from starting, if anything.
  std::optional<std::string> initialize();
  void check_referrer();
  void load(const Hook& hook);
  void show();
  bool is_ready() const { return interstitial && interstitial->is_ready(); }
  void on_adsRequest(const TivoroAdsEvent& event) const;
  void report(std::string_view analytics_action) const;
  void answer(AdAnswer answer) const;

  Context& context_;
  core::Gate gate_;
  HouseService service_{context_};
  core::DebugLog log_{context_.core, log_tag};
  bool initialized_ = false;
};

// For the mediation engine. The gate stands in front of an ad's link.
AdapterFactory lib_ads_tivoro(core::Gate gate);

}  // namespace quillbee::lib_ads::house
