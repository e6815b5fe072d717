#pragma once

#include "lib_ads/ad_unit.h"

namespace quillbee::lib_ads {

// A small ad beside the game, on the screens that ask for one.
class PanelUnit final : public AdUnit {
 public:
  explicit PanelUnit(Mediation& mediation) : AdUnit(mediation, Unit::panel) {}

  // After a pass without an ad, nothing more is tried until the next `show_panel`.
  void preload_panel(bool next = false);
  void show_panel(ShowPanelOptions options = {});
  void hide_panel(HidePanelOptions options = {});

 private:
  void on_preload_timer() override { preload_panel(); }
  void on_answer(const AdAnswer& answer) override;
};

}  // namespace quillbee::lib_ads
