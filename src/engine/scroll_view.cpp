/*
 * Scrolls a group along one axis by moving `content_`, whose position is the offset. A touch takes
 * the focus and records a grip, moves shift the content and measure a speed, and lifting the
 * finger starts a coast that slows down and settles within the ends. Glides and coasts share
 * `motion_`, so starting either or touching the view stops what was running.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/shape.h"

namespace quillbee {
namespace {

// Per frame.
constexpr double friction = 0.95;
constexpr double friction_past_end = 0.6;
// The share of the overshoot that is taken back each frame.
constexpr double spring = 0.2;
constexpr double top_speed = 30;
constexpr double resting_speed = 0.1;

// Past an end the content follows the finger only this much.
constexpr double stretch = 0.4;
// A finger that has rested this long before it lifts flings nothing.
constexpr Millis fling_window = 100ms;

// The outer group puts its origin at the window's top-left corner, so an offset of 0 in the
// returned inner group means just there.
Group& add_pane(Group& view, Size size) {
  view.clip = size;
  view.add<Rectangle>(size, colors::transparent);
  return view.add_group({.position = Rect::around({}, size).point_at(anchors::top_left)}).add_group();
}

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollOptions& options)
    : Group(parent), options_(options), content_(add_pane(*this, options.size)) {
  anchor_children = true;
  set_offset(options.margin_before);
  on_touch(*this, [this](const TouchEvent& event) { return touch(event); });
}

double ScrollView::offset() const { return along(content_.position); }

void ScrollView::set_offset(double value) {
  content_.position = options_.axis == Axis::horizontal ? Point{value, 0} : Point{0, value};
}

// With a window of 400, a length of 1000 and margins of 10 and 20, offsets run from 400 - 1000 -
// 20 = -620 to 10. For a length of 100 the lower end would be 280; `std::min` makes it 10, so
// short content stays put.
double ScrollView::within_ends(double value) const {
  const double measured = along(content_.local_bounds().point_at(anchors::bottom_right));
  const double length = fixed_length_.value_or(std::max(options_.scroll_length, measured));
  const double window = along({options_.size.width, options_.size.height});
  const double first = options_.margin_before;
  return std::clamp(value, std::min(first, window - length - options_.margin_after), first);
}

void ScrollView::scroll_to(double target, Millis time, Callback on_complete) {
  // While a finger holds the content the glide is skipped, but `on_complete` still comes after the
  // given time.
  if (!drag_ || !has_focus()) glide_to(target, time);
  // A transition of its own, so that no finger cancels it, and not a timer, so that it follows the last step.
  if (on_complete) animate(*this, {.time = time}, std::move(on_complete));
}

void ScrollView::glide_to(double target, Millis time) {
  stop_moving();
  if (time <= Millis{}) return set_offset(target);
  const auto step = [this, start = offset(), target](double t) { set_offset(std::lerp(start, target, t)); };
  motion_ = animate(content_, {.time = time, .easing = Easing::in_out_quad, .on_step = step});
}

void ScrollView::take_touch(const TouchEvent& touch) {
  take_focus();
  stop_moving();
  const double place = along(content_to_local(touch.position));
  // The grip keeps the content under the finger: touched at 150 with offset -100 it is 250, so a
  // move to 130 asks for offset -120.
  drag_ = {.grip = place - offset(), .last_place = place, .last_time = touch.time};
}

bool ScrollView::touch(const TouchEvent& touch) {
  if (touch.began()) take_touch(touch);
  if (!drag_ || !has_focus()) return true;
  if (touch.moved() && !locked) follow(touch);
  if (touch.finished()) let_go(touch.time);
  return true;
}

void ScrollView::follow(const TouchEvent& touch) {
  const double place = along(content_to_local(touch.position));
  const double wanted = place - drag_->grip;
  // With an end at 10 and 60 wanted, bounce gives 10 + 0.4 * 50 = 30; without bounce the content
  // stops at 10.
  set_offset(std::lerp(within_ends(wanted), wanted, options_.bounce ? stretch : 0));

  const double frames = (touch.time - drag_->last_time) / frame_time;
  if (frames <= 0) return;  // several moves within one frame count as one
  velocity_ = std::clamp((place - drag_->last_place) / frames, -top_speed, top_speed);
  drag_->last_place = place;
  drag_->last_time = touch.time;
}

void ScrollView::let_go(Millis time) {
  if (time - drag_->last_time > fling_window) velocity_ = 0;
  drag_.reset();
  release_focus();
  // Needed even at zero speed, since the content may have been let go past an end.
  motion_ = each_frame([this] { coast(); });
}

// At rest 20 units past an end, the content keeps 16 of them after one frame and 12.8 after two.
void ScrollView::coast() {
  const double moved = offset() + velocity_;
  const double inside = within_ends(moved);
  const double overshoot = options_.bounce ? (moved - inside) * (1 - spring) : 0;
  velocity_ *= moved == inside ? friction : friction_past_end;

  // Both must be small: at the turning point the speed is low while the content is still far out.
  const bool at_rest = std::abs(velocity_) < resting_speed && std::abs(overshoot) < resting_speed;
  set_offset(at_rest ? inside : inside + overshoot);
  if (at_rest) stop_moving();
}

void ScrollView::stop_moving() {
  motion_.cancel();
  velocity_ = 0;
}

}  // namespace quillbee
