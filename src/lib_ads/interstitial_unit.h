#pragma once

#include <string_view>

#include "lib_ads/ad_break.h"
#include "lib_ads/ad_unit.h"
#include "lib_ads/house_ad_positions.h"

namespace quillbee::lib_ads {

// Full-screen ads between scenes. One is kept loaded; the walk rests at its hook until it has been shown.
class InterstitialUnit final : public AdUnit {
 public:
  InterstitialUnit(Mediation& mediation, AdBreak& ad_break)
      : AdUnit(mediation, Unit::interstitial), ad_break_(ad_break) {}

  NameSet hook_names;  // with none, interstitials are disabled
  HouseAdPositions house_ads{road_map_};

  // Walks on to the next hook that may be asked for an ad.
  void preload_interstitial();
  bool is_interstitial_available() const { return can_serve() && road_map_.loaded(); }
  bool show_interstitial(std::string_view hook_name, InterstitialOptions options = {});
  bool change_scene(std::string_view hook_name);

 private:
  void on_preload_timer() override { preload_interstitial(); }
  void on_answer(const AdAnswer& answer) override;

  bool is_valid_hook_name(std::string_view name) const { return hook_names.contains(name); }
  // False when the walk has come to rest.
  bool step();
  void end_cycle();
  void on_preload(const AdAnswer& answer);
  void on_displayed(const AdAnswer& answer);
  void on_closed();

  AdBreak& ad_break_;
  int change_scene_counter_ = 0;
};

}  // namespace quillbee::lib_ads
