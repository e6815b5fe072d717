/*
 * Lays a black sheet over the stage that removes itself at the first of a timer, a touch or the
 * end of an ad.
 */
#include "lib_ads/loading_cover.h"

#include "engine/engine.h"
#include "lib_ads/ad_events.h"

namespace quillbee::lib_ads {

LoadingCover::LoadingCover(Group& stage) : Group(stage) {
  add<Rectangle>(engine().screen.whole, colors::black);

  after(500ms, [this] { can_close_ = true; });
  after(2000ms, [this] { destroy(); });
  // A touch at 300 ms is swallowed without effect; one beginning at 600 ms closes the cover.
  on_touch(*this, [this](const TouchEvent& touch) {
    engine().touch.ignore_rest();
    if (touch.began() && can_close_) destroy();
    return true;
  });
  listen<InterstitialCloseEvent>([this](const InterstitialCloseEvent&) { destroy(); });
  listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) {
    if (event.action == AdAction::playback_ended) destroy();
  });
}

}  // namespace quillbee::lib_ads
