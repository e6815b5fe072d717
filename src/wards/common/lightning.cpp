/*
 * Draws short-lived bolts and the glows at their ends. Each bolt puts one entry on `bolts_` and
 * sets one timer that takes one entry off, so an entry is there whenever a timer fires. The shared
 * start glow lives from the first entry until the list is empty.
 */
#include "wards/common/lightning.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "wards/common/animation.h"

namespace quillbee::wards {
namespace {

constexpr Millis bolt_life = 300ms;
constexpr Size glow_size{54, 43};

std::string effect_file(std::string_view name) { return std::string("images/2_alergycrush/effects/").append(name); }

std::string bolt_file() { return effect_file("lightning/lightning_bolt.png"); }

}  // namespace

Lightning::Lightning(Group& back, Group& front)
    : Owner(front.engine()), back_(back), front_(front), bolt_sheet_(engine().pictures.load(bolt_file())) {}

void Lightning::lightning(Point from, Point to) {
  if (from == to) return;
  Sprite& strike = add_strike(from, to);
  if (bolts_.empty()) start_circle_ = add_glow(from, 1);
  // Lifted above the strike just added, which would otherwise cover it.
  start_circle_.front->to_front();
  bolts_.push_back({.strike = strike, .end_circle = add_glow(to, 0.5)});
  front_.after(bolt_life, guarded([this] { remove_newest_bolt(); }));
}

Sprite& Lightning::add_strike(Point from, Point to) {
  Sprite& strike =
      add_animation(front_, bolt_file(), {.sequences = "strike.json"},
                    {.position = from, .anchor = anchors::bottom, .rotation = angle_between(from, to) + 90});
  // Stretched lengthwise only: 300 units to cover with a frame 150 high give 2.
  strike.scale.y = distance(from, to) / strike.size().height;
  strike.play();
  return strike;
}

Lightning::Glow Lightning::add_glow(Point at, double scale) {
  const Placement placement{.position = at, .scale = scale};
  return {.back = back_.add_image(effect_file("electric_glow_back.png"), glow_size, placement),
          .front = front_.add_image(effect_file("electric_glow_front.png"), glow_size, placement)};
}

// Takes entries off in reverse order: of bolts drawn at 0 and 100 ms, the second goes at 300 ms
// and the first at 400.
void Lightning::remove_newest_bolt() {
  bolts_.back().strike.destroy();
  bolts_.back().end_circle.destroy();
  bolts_.pop_back();
  if (bolts_.empty()) start_circle_.destroy();
}

void Lightning::Glow::destroy() {
  back.destroy();
  front.destroy();
}

}  // namespace quillbee::wards
