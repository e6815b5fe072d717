#include "lib_ads/lib_ads_v2.h"

#include "lib_ads/mediator.h"

namespace quillbee::lib_ads {

LibAds::LibAds(core::Context& core, AdapterFactories adapters)
    : mediator_(std::make_unique<Mediator>(core, *this, std::move(adapters))) {}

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

}  // namespace quillbee::lib_ads
