#pragma once

#include "engine/image.h"
#include "lib_ads/ad_unit.h"
#include "lib_ads/house_banner.h"

namespace quillbee::lib_ads {

// A strip at the top or the bottom of the screen, over a border of our own. The network draws the banner itself.
class BannerUnit final : public AdUnit {
 public:
  explicit BannerUnit(Mediation& mediation) : AdUnit(mediation, Unit::banner) {}

  // Without `next`, the current hook is loaded again: that is how a banner comes back after a full-screen ad.
  void show_banner(ShowBannerOptions options = {});
  void hide_banner(HideBannerOptions options = {});

  // What fills the strip until a network has a banner.
  void show_banner_border();
  void show_tivoro_banner();

 private:
  void on_preload_timer() override { show_banner({.keep = true}); }
  void on_answer(const AdAnswer& answer) override;

  bool in_use() const;
  bool at_bottom() const { return road_map_.hooks.front().yAlign == "bottom"; }

  Ref<Image> banner_bg_;
  HouseBanner house_banner_{mediation_};
};

}  // namespace quillbee::lib_ads
