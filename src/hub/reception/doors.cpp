/*
 * Slides two door wings apart and together. A touch opens them at once, and its end starts a timer
 * that closes them. Each wing keeps its running slide, so a new order can replace it halfway.
 */
#include "hub/reception/doors.h"

namespace quillbee::hub {
namespace {

constexpr Size wing_size{113, 285};
constexpr double closed_x = 54;
constexpr double open_x = closed_x + 100;

}  // namespace

Doors::Doors(Group& parent, core::Context& core)
    : Object(parent, core),
      wings_{{{.picture = add_image("images/reception/bg_door_2.png", wing_size), .side = 1},
              {.picture = add_image("images/reception/bg_door_1.png", wing_size), .side = -1}}} {
  on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
  // Placed open without a slide first, so that the next call has a way to slide shut.
  open_doors(true, true);
  open_doors(false);
}

void Doors::open_doors(bool open, bool instant) {
  // Read before the loop cancels the slides. Doors that turn round halfway make no second sound.
  const bool was_sliding = wings_.front().slide.active();
  if (!instant && !was_sliding) context().sounds.play_sound(open ? "lift_open" : "lift_close");

  for (Wing& wing : wings_) {
    const double x = wing.side * (open ? open_x : closed_x);
    wing.slide.cancel();
    if (instant) {
      wing.picture.position.x = x;
    } else {
      wing.slide = animate(wing.picture, {.x = x, .time = 1000ms, .easing = Easing::in_out_quad});
    }
  }
}

bool Doors::touch(const TouchEvent& touch) {
  if (touch.began()) {
    take_focus();
    // Otherwise the timer of an earlier touch would shut the doors under the finger.
    close_door_delay_.cancel();
    open_doors(true);
  } else if (touch.finished() && has_focus()) {
    release_focus();
    close_door_delay_ = after(1500ms, [this] { open_doors(false); });
  }
  return true;
}

}  // namespace quillbee::hub
