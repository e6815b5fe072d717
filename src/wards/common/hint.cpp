/*
 * Plays the gestures of a pointing hand. A looping gesture is a chain of transitions in which the
 * end of one starts the next and the last leads back to `start_hint`. `motion_` holds the link
 * that is running, so cancelling it stops the whole chain, which hiding and restarting rely on.
 */
#include "wards/common/hint.h"

#include "engine/engine.h"

namespace quillbee::wards {
namespace {

constexpr double ring_start_scale = 0.333;
constexpr double swipe_height = 250;

}  // namespace

Hint::Hint(Group& parent, Point at)
    : Group(parent),
      ring_(add_image("images/hints/hint_circle.png", {60, 60}, {.scale = ring_start_scale, .alpha = 0})),
      hand_(add_image("images/hints/hint_hand.png", {69, 97}, {.position = Point{-7, 42}})) {
  place({.position = at, .visible = false});
  // Mirrors the whole hint, so the hand's offset of -7 puts it 7 units to the right of the point.
  scale.x = -1;
}

void Hint::hide_hint() {
  motion_.cancel();
  ring_.alpha = 0;
  visible = false;
}

void PressHint::start_hint() {
  motion_.cancel();
  visible = true;
  press([this] { spread_ring(); });
}

void PressHint::press(Callback callback) {
  // The first squeeze returns to no offset from whatever shape a hidden hint was left in; a full
  // press takes 250 + 500 + 250 ms, one second.
  squeeze_hand({}, 250ms, Easing::out_sine, [this, callback = std::move(callback)] {
    squeeze_hand({5, 3}, 500ms, Easing::in_sine,
                 [this, callback] { squeeze_hand({}, 250ms, Easing::out_sine, callback); });
  });
}

void PressHint::squeeze_hand(Point corner_offset, Millis time, Easing easing, Callback callback) {
  const auto step = [this, from = hand_.corners.top_left, corner_offset](double progress) {
    hand_.corners.top_left = hand_.corners.bottom_right = from + (corner_offset - from) * progress;
  };
  motion_ = animate(hand_, {.time = time, .easing = easing, .on_step = step}, std::move(callback));
}

void PressHint::spread_ring() {
  ring_.alpha = 1;
  motion_ = animate(ring_, {.scale = 1, .alpha = 0, .time = 800ms, .easing = Easing::in_sine}, [this] {
    motion_ = animate(ring_, {.alpha = 0, .time = 100ms}, [this] {
      ring_.set_scale(ring_start_scale);
      start_hint();
    });
  });
}

void SwipeHint::start_hint() {
  motion_.cancel();
  visible = true;
  to_front();
  motion_ = animate(hand_, {.y = -swipe_height, .time = 1500ms, .easing = Easing::in_expo}, [this] {
    motion_ = animate(hand_, {.alpha = 0, .time = 200ms, .easing = Easing::in_sine}, [this] {
      // Put back while the hand is transparent, so the jump from -250 to 0 is not seen.
      hand_.position.y = 0;
      motion_ = animate(hand_, {.alpha = 1, .time = 500ms, .easing = Easing::in_sine}, [this] { start_hint(); });
    });
  });
}

void SwipeHint::first_hint(Point target) {
  motion_.cancel();
  visible = true;
  motion_ = animate(*this, {.position = target, .time = 1000ms, .easing = Easing::in_expo}, [this] {
    motion_ = animate(*this, {.alpha = 0, .time = 200ms, .easing = Easing::in_sine}, [this] {
      // Alpha goes back to 1 with the hint hidden, because `start_hint` leaves the hint's own
      // alpha alone and would otherwise show nothing.
      place({.position = Point{Screen::centre.x, engine().screen.visible().bottom}, .alpha = 1, .visible = false});
    });
  });
}

}  // namespace quillbee::wards
