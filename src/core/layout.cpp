/*
 * Works out positions and insets from the engine's screen, whose `whole`, `safe` and `origin` the
 * methods read afresh on each call. The insets all start from `unsafe_band`, which measures one
 * axis, and differ in how they share out its total. `add_overlay` moves `screen.origin`, from
 * which the near side is measured, so insets asked for before and after it can differ.
 */
#include "core/layout.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

// How much of the screen is unsafe along one axis, and on which side.
struct UnsafeBand {
  double total;
  double near_side;

  bool all_at_far_side() const { return std::round(near_side) == 0; }
  bool all_at_near_side() const { return std::abs(near_side - total) < 0.5; }
};

UnsafeBand unsafe_band(const Screen& screen, Orientation orientation) {
  if (orientation == Orientation::portrait) {
    return {std::abs(screen.whole.height() - screen.safe.height()), std::abs(screen.safe.top - screen.origin.y)};
  }
  return {std::abs(screen.whole.width() - screen.safe.width()), std::abs(screen.safe.left - screen.origin.x)};
}

}  // namespace

Rect Layout::visible() const { return context_.engine.screen.visible(); }

// With a visible top of -20 and a banner of 50, 10 becomes 40.
double Layout::calcY(double y) const {
  const Settings& settings = context_.tivoro_settings;
  return y + visible().top + (settings.showAds ? settings.ads_offset : 0);
}

// Relies on the screen reaching equally far beyond the content at top and bottom: with a top of
// -20, 460 becomes 480.
double Layout::calcYBottom(double y) const { return y - visible().top; }

ImageSuffix Layout::getSuffix() const {
  constexpr double ten_decimals = 1e10;
  // Without the rounding, a scale that a tiny floating-point error left below the threshold would
  // get the small pictures.
  const double scale = std::round(context_.engine.screen.pixels_per_unit * ten_decimals) / ten_decimals;
  return scale < Screen::hd_threshold ? ImageSuffix{"", 1, scale} : ImageSuffix{"-hd", 0.5, scale};
}

// One inset serves both sides. Near 0 of total 30 gives 30, 44 of 44 gives 44, and 44 of 78 gives
// 39.
double Layout::get_safe_offset(Orientation orientation) const {
  const UnsafeBand band = unsafe_band(context_.engine.screen, orientation);
  if (band.total == 0 || band.all_at_far_side()) return band.total;
  return band.all_at_near_side() ? band.near_side : band.total / 2;
}

double Layout::get_left_safe_offset() const {
  return unsafe_band(context_.engine.screen, Orientation::landscape).near_side;
}

double Layout::get_right_safe_offset() const {
  const UnsafeBand band = unsafe_band(context_.engine.screen, Orientation::landscape);
  if (band.all_at_far_side()) return band.total;
  return band.all_at_near_side() ? 0 : band.total / 2;
}

// Taking the inset off twice keeps the area centred: 568 with an inset of 44 leaves 480.
double Layout::get_safe_width() const { return context_.engine.screen.whole.width() - 2 * get_safe_offset(); }

double Layout::get_safe_origin() const { return visible().left + get_safe_offset(); }

void Layout::safe_frame() const {
  auto& frame = context_.engine.stage.add<Rectangle>(Rect::around(Screen::centre, {480, 320}), colors::transparent);
  frame.stroke = {.color = {0, 0, 1}, .width = 1};
}

void Layout::add_overlay() const {
  const Settings& settings = context_.tivoro_settings;
  const Rect design = Rect::around(Screen::centre, {settings.design_game_width, settings.design_game_height});
  Screen& screen = context_.engine.screen;
  screen.origin = {std::max(screen.origin.x, design.left), std::max(screen.origin.y, design.top)};

  const Rect& whole = screen.whole;
  constexpr double rounding_error = 1e-6;
  for (const Rect& bar : {Rect{whole.left, whole.top, design.left, whole.bottom},
                          Rect{design.right, whole.top, whole.right, whole.bottom},
                          Rect{whole.left, design.bottom, whole.right, whole.bottom},
                          Rect{whole.left, whole.top, whole.right, design.top}}) {
    // Where the screen ends inside the design area the bar's size is negative, and it is skipped
    // like one that is only a rounding error wide.
    if (std::min(bar.width(), bar.height()) > rounding_error) context_.engine.stage.add<Rectangle>(bar, colors::black);
  }
}

}  // namespace quillbee::core
