/*
 * Shows and hides the banner strip: the border comes first, then a hook is loaded, and its answer
 * either moves on to the next hook or clears away the house banner. The shared switch
 * `keep_banner_hidden` records an explicit hide. Calls with `keep` leave it as it is, so timers
 * and retries cannot bring back a banner that was hidden on purpose.
 */
#include "lib_ads/banner_unit.h"

#include "core/settings.h"
#include "engine/engine.h"

namespace quillbee::lib_ads {
namespace {

constexpr Size border_size{570, 60};
// Banners are lower in landscape, so the border slides a little off the screen.
constexpr double landscape_offset = -8;
constexpr Millis first_load_once_filled = 5s;

}  // namespace

// at_bottom() reads the first hook, so this check for an empty road map has to come before it.
bool BannerUnit::in_use() const {
  return ad_unit_enabled() && !road_map_.hooks.empty() && !mediation_.tivoro_settings.banners_disabled;
}

void BannerUnit::show_banner(ShowBannerOptions options) {
  if (!in_use()) return;
  if (!options.keep) mediation_.switches.keep_banner_hidden = false;
  if (mediation_.switches.keep_banner_hidden) return;

  show_banner_border();
  // When load_in_place() reports false, the timer tries again later through on_preload_timer(),
  // which passes `keep`.
  if (can_serve() && !load_in_place(options.next)) set_preload_timer(mediation_.timings.loop_retry_time);
}

void BannerUnit::hide_banner(HideBannerOptions options) {
  if (!options.keep) mediation_.switches.keep_banner_hidden = true;
  // Goes through all hooks, not just the current one, and skips those whose adapter is not loaded.
  for (const Hook& hook : road_map_.hooks) {
    const AdAdapter* adapter = mediation_.providers.loaded(hook);
    if (!adapter) continue;
    // An adapter without a destroy operation is asked to hide instead.
    const auto& hide = options.destroy && adapter->destroy_banner ? adapter->destroy_banner : adapter->hide_banner;
    if (hide) hide(hook);
  }

  if (options.destroy) banner_bg_.destroy();
  if (banner_bg_) banner_bg_->visible = false;
  house_banner_.remove();
}

void BannerUnit::show_banner_border() {
  if (!in_use() || mediation_.switches.keep_banner_hidden) return;
  if (!banner_bg_) {
    banner_bg_ = engine().stage.add_image("lib_ads/lib_ads_banner.png", border_size, {.anchor = anchors::top});
    banner_bg_->on_touch(*this, [](const TouchEvent&) { return true; });
  }
  // The offset is subtracted at the bottom and added at the top, so -8 pushes the border outwards
  // at both: a top of 0 becomes -8, a bottom of 320 becomes 328.
  const double offset = mediation_.tivoro_settings.orientation == core::Orientation::landscape ? landscape_offset : 0;
  const Rect screen = engine().screen.visible();
  banner_bg_->place({.position = Point{Screen::centre.x, at_bottom() ? screen.bottom - offset : screen.top + offset},
                     .rotation = at_bottom() ? 180 : 0,
                     .visible = true});
}

void BannerUnit::show_tivoro_banner() {
  if (in_use()) house_banner_.show(at_bottom() ? anchors::bottom : anchors::top);
}

void BannerUnit::on_answer(const AdAnswer& answer) {
  if (answer.action != AdAction::show) return;
  road_map_.record(answer.success, mediation_.now());
  // Must precede the retry below, since show_banner() may set this same timer anew.
  cancel_preload_timer();
  if (!answer.success) return show_banner({.next = true, .keep = true});

  house_banner_.remove();
  mediation_.switches.tivoro_banner_disabled = true;
  // Written on each filled banner, replacing whatever preload time the unit had.
  mediation_.timings.preload_after_time[Unit::banner] = first_load_once_filled;
}

}  // namespace quillbee::lib_ads
