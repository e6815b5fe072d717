#pragma once

#include "lib_ads/lib_ads_v2.h"
#include "lib_ads/mediator.h"
#include "support/ad_records.h"
#include "support/core_test.h"

namespace quillbee::lib_ads {

using Strings = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::hook;
using tests::settings_with;

// One run of the mediation engine: the "play" edition on Android with banners allowed, unless the options say
// otherwise. Every network is a fake that offers all operations and writes them down, as "load A" or "show A".
class MediationRun : public tests::CoreDevice {
 public:
  static simulator::Options android(std::string target = "play");

  explicit MediationRun(const simulator::Options& options = android());
  ~MediationRun() override { engine().clear(); }

  LibAds ads{context, fake_networks()};

  Strings calls;
  std::vector<LibAdsEvent> announcements;
  // When set, a load is answered from inside the call, with what this says of the hook.
  std::function<bool(const Hook&)> fills;
  bool video_ready = true;

  // Puts the settings in the cache, fresh for ever.
  void cache(Json settings);
  // The same, and runs until the unit has made its first attempt.
  void start(Json settings, Unit unit = Unit::interstitial);

  Strings take_calls() { return std::exchange(calls, {}); }
  void answer(Unit unit, std::string provider, AdAction action, bool success = false);
  // Forces the loaded interstitial up, closes it and waits for the next load. Answers its `pid`, or "none".
  std::string watch_interstitial();

  const RoadMap& road_map(Unit unit) const { return ads.mediator().unit(unit).road_map(); }
  Json file(const std::string& name) const { return context.utils.loadTable(name).value_or(Json()); }
  // How many figures the ads have put on the screen.
  size_t figures() const { return nodes().size() - figures_at_launch_; }
  // The arguments of each such call of any plug-in.
  std::vector<Json> plugin_calls(std::string_view call);

 private:
  AdapterFactories fake_networks();
  std::unique_ptr<AdAdapter> make_fake(const std::string& provider);

  size_t figures_at_launch_ = nodes().size();
  Owner observer_{engine()};
};

}  // namespace quillbee::lib_ads
