/*
 * Passes each operation of the game to the part of the Mediator that carries it out. Nothing is
 * decided here, and the only state beside the Mediator is the inherited `Switches`, which the
 * Mediator reads by reference, so a caller's write to a field counts from the next time the engine
 * looks at it.
 */
#include "lib_ads/lib_ads_v2.h"

#include "engine/engine.h"
#include "lib_ads/debug_panel.h"
#include "lib_ads/mediator.h"

namespace quillbee::lib_ads {

// `*this` goes in as the `Switches` base, which is already built when `mediator_` is made. The
// Mediator keeps that reference, so this object must stay where it is and is not copyable.
LibAds::LibAds(core::Context& core, AdapterFactories adapters)
    : mediator_(std::make_unique<Mediator>(core, *this, std::move(adapters))) {}

// Defined here because the header only declares Mediator, and `unique_ptr` needs the whole type to
// delete it.
LibAds::~LibAds() = default;

bool LibAds::show_interstitial(std::string_view hook_name, InterstitialOptions options) {
  return mediator_->interstitials.show_interstitial(hook_name, options);
}

bool LibAds::is_interstitial_available() const { return mediator_->interstitials.is_interstitial_available(); }

bool LibAds::change_scene(std::string_view hook_name) { return mediator_->interstitials.change_scene(hook_name); }

VideoReadiness LibAds::is_video_ready(const PlacementName& placement, bool check_only) {
  return mediator_->videos.is_video_ready(placement, check_only);
}

void LibAds::show_video(const PlacementName& placement) { mediator_->videos.show_video(placement); }

void LibAds::show_banner(ShowBannerOptions options) { mediator_->banners.show_banner(options); }

void LibAds::hide_banner(HideBannerOptions options) { mediator_->banners.hide_banner(options); }

void LibAds::show_panel(ShowPanelOptions options) { mediator_->panels.show_panel(options); }

void LibAds::hide_panel(HidePanelOptions options) { mediator_->panels.hide_panel(options); }

bool LibAds::ad_unit_enabled(Unit unit) const { return mediator_->unit(unit).ad_unit_enabled(); }

void LibAds::set_ads_displayed_logging(bool on) { mediator_->ad_break.ads_displayed_logging = on; }

bool LibAds::get_ads_displayed_logging() const { return mediator_->ad_break.ads_displayed_logging; }

void LibAds::set_xp_counted_mode(bool on) { mediator_->interstitials.house_ads.set_xp_counted_mode(on); }

bool LibAds::get_xp_counted_mode() const { return mediator_->interstitials.house_ads.get_xp_counted_mode(); }

// Asks the modules directly, so it gives the real adapter even while simulated ads are in use.
AdAdapter* LibAds::load_adapter(const std::string& provider) { return mediator_->modules.load(provider); }

Group& LibAds::test(Point position) {
  Group& panel = mediator_->engine().stage.add<DebugPanel>(*mediator_);
  panel.position = position;
  return panel;
}

void LibAds::set_debug_params(const DebugParams& params) { mediator_->debug_tools.set_debug_params(params); }

}  // namespace quillbee::lib_ads
