#pragma once

#include "engine/owner.h"
#include "lib_ads/mediation.h"
#include "lib_ads/road_map.h"

namespace quillbee::lib_ads {

// What the four kinds of ad have in common: a waterfall, a preload timer, and the adapters' answers.
// A unit to which the settings give no hook does nothing.
class AdUnit : public Owner {
 public:
  const RoadMap& road_map() const { return road_map_; }
  Unit unit() const { return unit_; }

  // Starts afresh with the hooks of new settings. The unit serves once its preload timer has fired.
  void apply(std::vector<Hook> hooks);
  bool ad_unit_enabled() const;
  bool can_serve() const;

  // Replaces the pending timer.
  void set_preload_timer(Millis delay);
  void cancel_preload_timer() const { preload_timer_.cancel(); }

 protected:
  AdUnit(Mediation& mediation, Unit unit) : Owner(mediation.engine), mediation_(mediation), unit_(unit) {}

  virtual void on_preload_timer() = 0;
  virtual void on_answer(const AdAnswer& answer) = 0;

  bool preload_timer_pending() const { return preload_timer_.active(); }
  // Asks the current hook's adapter for an ad. False when its provider has not been started; true also when it
  // offers no such load, which leaves the walk resting at the hook.
  bool load_current();
  // The operation that shows the current hook's ad; null unless it is loaded and its adapter can show it.
  const AdAdapter::Operation* show_operation() const;
  // For banners and panels, which have no caps and keep their place: loads the current hook again or, with `next`,
  // the first after it that is not resting. False when the pass is over.
  bool load_in_place(bool next);

  Mediation& mediation_;
  RoadMap road_map_;

 private:
  Listener listen_for_answers();

  Unit unit_;
  bool servable_ = false;
  Timer preload_timer_;
  Listener answers_;
};

}  // namespace quillbee::lib_ads
