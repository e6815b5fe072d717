// The contract between the mediation engine and an advertising network.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "lib_ads/ad_events.h"
#include "lib_ads/hook.h"

namespace quillbee::lib_ads {

// What a network is started with: the ids of its first hook (AdMob: of its last interstitial hook).
struct InitParams {
  std::optional<std::string> pid;
  std::optional<std::string> sid;
  std::optional<std::string> tid;
  // AdColony and Vungle: the `sid` of all their hooks, given in place of `sid`.
  std::optional<std::vector<std::string>> sid_list;
  // Appodeal: the types of its hooks.
  std::set<HookType> types;
  // Vungle: only its test panel sets this.
  std::optional<bool> restrict_device_id;

  bool operator==(const InitParams&) const = default;
};

// One network. It is made at the first settings that name it and lives for the rest of the run.
//
// An adapter fills in the operations that it offers and leaves the rest empty. The engine tests for each, and a
// missing one is not the same as one that does nothing. A hook is only lent for the call.
class AdAdapter : public Owner {
 public:
  using Operation = std::function<void(const Hook&)>;

  using Owner::Owner;

  // Called again at every application of the settings. Without it, the adapter gets no load and no show.
  std::function<void(const InitParams&)> init;

  // A load owes one InterstitialEvent `preload`; a show owes `displayed` and `closed`.
  Operation load_interstitial;
  Operation show_interstitial;
  // The same, for skippable videos.
  Operation load_video;
  Operation show_video;

  // A load owes one VideoEvent `preload`; a show owes `displayed`, and `playback_ended` or `closed`.
  Operation load_rewarded_video;
  Operation show_rewarded_video;
  std::function<bool(const Hook&)> is_rewarded_video_ready;

  // A load puts the banner on the screen by itself, and owes one BannerEvent `show`.
  Operation load_banner;
  Operation hide_banner;
  Operation destroy_banner;

  // A load owes one PanelEvent `preload`.
  Operation load_panel;
  Operation show_panel;
  Operation hide_panel;

  std::function<void(const SystemEvent&)> onSystemEvent;
};

// Dispatches an answer as the event of its unit.
void dispatch_answer(Engine& engine, Unit unit, const AdAnswer& answer);

}  // namespace quillbee::lib_ads
