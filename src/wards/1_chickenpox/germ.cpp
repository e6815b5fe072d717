/*
 * Moves one germ along its lane and keeps its looks going. The owner calls `advance_frame` for the
 * movement, whereas the hops and the pulsing shadow renew themselves, each scheduling its next
 * round.
 */
#include "wards/1_chickenpox/germ.h"

#include "engine/engine.h"
#include "wards/1_chickenpox/images.h"

namespace quillbee::wards {

Germ::Germ(Group& layer, const Lane& own_lane, HopHandler on_hop)
    : Group(layer),
      lane(own_lane),
      run_(lane, engine().screen.visible()),
      on_hop_(std::move(on_hop)),
      shadow_(add_image(chickenpox_image("germ_shadow.png"), {74, 28}, {.position = Point{0, 45}, .alpha = 0.65})),
      sprite_(add_sprite(chickenpox_image("sprites/germ/").append(lane.germ_sheet))) {
  shadow_.blend = Blend::multiply;
  follow_run();
  // Calls the hop handler from inside the constructor, before the creator has had a chance to
  // store the germ.
  hop();
  shadow_anim();
}

void Germ::advance_frame() {
  run_.advance_frame();
  follow_run();
}

void Germ::return_to_start() {
  run_ = {lane, engine().screen.visible()};
  follow_run();
}

void Germ::follow_run() { place({.position = run_.position(), .scale = run_.scale()}); }

void Germ::hop() {
  // In the order of `Mood`, since one random number picks both: 1 is "happy" in either.
  constexpr std::array sequences{"angry", "happy", "idle"};
  const int mood = engine().random.between(0, sequences.size() - 1);
  on_hop_(*this, static_cast<Mood>(mood));
  sprite_.play(sequences.at(mood));
  // Read after `play`, so that the wait fits the sequence just started.
  after(sprite_.sequence().time, [this] { hop(); });
}

void Germ::shadow_anim() {
  animate(shadow_, {.x_scale = 0.5, .time = 300ms},
          [this] { animate(shadow_, {.x_scale = 1, .time = 300ms}, [this] { shadow_anim(); }); });
}

}  // namespace quillbee::wards
