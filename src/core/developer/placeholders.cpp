/*
 * Shows a loading text, the platform's activity indicator or a mock banner. The text and the
 * banner are each destroyed before a new one is made, so repeated calls don't pile up copies.
 */
#include "core/developer/placeholders.h"

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::core {

void show_loading(Context& context, bool shown) {
  // The reference lives in the shared utilities, where code outside this function can see whether
  // the text is up.
  Ref<Node>& text = context.utils.loading_img;
  text.destroy();
  if (!shown) return;
  text = context.engine.stage.add<Text>("Loading...", TextStyle{.font = "FredokaOne-Regular", .size = 22});
  text->position = Screen::centre;
}

void loading_screen(const Context& context, bool shown) { context.engine.system.set_activity_indicator(shown); }

void BannerPlaceholder::simulateAds(bool plain) {
  removeSimulateAds();
  // The old banner is already gone here, so a call after a setting was switched off clears it.
  if (!context_.tivoro_settings.simulateAds || !context_.tivoro_settings.showAds) return;

  constexpr Size banner{360, 50};
  const Rect screen = context_.utils.visible();
  Group& stage = context_.engine.stage;
  // On a screen 480 wide, the plain bar is 480 by 50 and the image stays 360 by 50.
  if (plain) {
    ad_ = stage.add<Rectangle>(Size{screen.width(), banner.height}, colors::black);
  } else {
    ad_ = stage.add_image("tivoro_banner-vertical.png", banner);
  }
  ad_->place({.position = screen.point_at(anchors::top), .anchor = anchors::top});
}

void BannerPlaceholder::simulateAds(const Owner& owner, TouchHandler listener, bool plain) {
  simulateAds(plain);
  // With the settings off there is no banner, and the listener is dropped.
  if (ad_) ad_->on_touch(owner, std::move(listener));
}

}  // namespace quillbee::core
