/*
 * Wraps an answer in the event type of its unit, which decides the `event_name` it carries; the
 * answer's fields pass through unchanged.
 */
#include "lib_ads/ad_adapter.h"

#include "engine/engine.h"

namespace quillbee::lib_ads {

void dispatch_answer(Engine& engine, Unit unit, const AdAnswer& answer) {
  switch (unit) {
    case Unit::interstitial: engine.events.dispatch(InterstitialEvent{answer}); break;
    case Unit::video: engine.events.dispatch(VideoEvent{answer}); break;
    case Unit::banner: engine.events.dispatch(BannerEvent{answer}); break;
    case Unit::panel: engine.events.dispatch(PanelEvent{answer}); break;
  }
}

}  // namespace quillbee::lib_ads
