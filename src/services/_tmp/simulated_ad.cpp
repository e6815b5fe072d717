/*
 * Draws a fake full-screen ad and reports how it ended. The constructor lays out background,
 * shapes, labels and close button, then either draws a still picture or starts the timers of a
 * video. Both the "X" and the end of the countdown lead to `finish`, which calls back and then
 * destroys the view. Key events stay blocked from construction until `on_destroy`.
 */
#include "services/_tmp/simulated_ad.h"

#include <numbers>

namespace quillbee::services {
namespace {

using lib_ads::HookType;

constexpr double margin = 20;
constexpr int heading_height = 50;
constexpr int shapes_at_once = 10;

const char* title_of(HookType ad_type) {
  switch (ad_type) {
    case HookType::interstitial_video: return "INTERSTITIAL VIDEO";
    case HookType::rewarded_video: return "REWARDED VIDEO";
    default: return "INTERSTITIAL";
  }
}

}  // namespace

SimulatedAd::SimulatedAd(Group& parent, core::Context& context, HookType ad_type,
                         const std::optional<std::string>& provider, std::function<void(bool)> on_finished)
    : Object(parent, context),
      on_finished_(std::move(on_finished)),
      area_(Rect::around({}, engine().screen.visible().size())) {
  context.KEY_EVENT_BLOCKED = true;
  position = Screen::centre;

  add<Rectangle>(area_, random_color());
  on_touch(*this, [this](const TouchEvent&) {
    // A video may end under the finger.
    engine().touch.ignore_rest();
    return true;
  });
  // The shapes have a layer to themselves, so that its number of children is the number of shapes.
  content_ = &add_layer("content");
  add_label(title_of(ad_type), 20, {0, area_.top + margin});
  if (provider) add_label(fmt::format("<= {} =>", *provider), 14, {0, area_.top + 2 * margin});
  add_close_button();

  if (ad_type == HookType::interstitial) {
    draw_picture();
  } else {
    play_video();
  }
}

Text& SimulatedAd::add_label(std::string text, double size, Point at) {
  auto& label = add<Text>(std::move(text), TextStyle{.font = fonts::system_bold, .size = size});
  label.color = colors::black;
  label.position = at;
  return label;
}

void SimulatedAd::add_close_button() {
  add_label("X", 16, {area_.right - margin, area_.top + margin}).on_touch(*this, [this](const TouchEvent& touch) {
    // Only the start of a touch closes the ad; its later phases are just consumed.
    if (!touch.began()) return true;
    engine().touch.ignore_rest();
    finish(false);
    return true;
  });
}

void SimulatedAd::play_video() {
  Text& countdown = add_label(std::to_string(play_time_), 16, {});
  // From 3 the label goes to 2, 1 and 0, so the video ends after three seconds. `finish` comes
  // last, as it destroys the view that owns the label.
  every(1s, [this, &countdown] {
    countdown.set_text(std::to_string(--play_time_));
    if (play_time_ == 0) finish(true);
  });

  Text& shape_count = add_label("0", 10, {0, area_.bottom - 10});
  // Twenty bursts of ten shapes start each second. The count also includes shapes still waiting
  // unseen for their turn.
  every(50ms, [this, &shape_count] {
    add_burst();
    shape_count.set_text(std::to_string(content_->children().size()));
  });
}

// Shapes that grow out of one spot, one after the other.
void SimulatedAd::add_burst() {
  const Spot spot = next_spot();
  // Each shape grows for this long and starts a tenth of it after the one before. With 2000 ms the
  // starts are at 0, 200 and so on to 1800 ms, and the last shape is gone after 3.8 s.
  const Millis duration{engine().random.between(1000, 3000)};
  for (int index = 0; index < shapes_at_once; ++index) {
    Shape& shape = add_shape(spot);
    shape.visible = false;
    // Runs when the delay is over, so a shape stays hidden until it begins to grow.
    const auto appear = [this, &shape] {
      shape.color = random_color();
      shape.place({.scale = 0.1, .visible = true});
    };
    animate(shape,
            {.scale = 1,
             .time = duration,
             .delay = duration * index / shapes_at_once,
             .easing = Easing::out_sine,
             .on_start = appear},
            [&shape] { shape.destroy(); });
  }
}

void SimulatedAd::draw_picture() {
  for (int index = 0; index < shapes_at_once; ++index) {
    Shape& shape = add_shape(next_spot());
    shape.color = random_color();
  }
}

SimulatedAd::Spot SimulatedAd::next_spot() {
  Random& random = engine().random;
  // The size is taken off the reach to keep the shape on the screen. With `right` at 500 and a
  // size of 40, x lies between -460 and 460. The upper limit of y is lowered by the heading's
  // height to leave the title free.
  const int size = random.between(30, 60);
  const int reach_x = static_cast<int>(area_.right) - size;
  const int reach_y = static_cast<int>(area_.bottom) - size;
  // Runs 1, 2, 0, so every third shape is a square.
  shape_cntr_ = (shape_cntr_ + 1) % 3;
  return {.size = size,
          .position = {random.between(-reach_x, reach_x), random.between(heading_height - reach_y, reach_y)},
          .rotation = random.between(0, 18) * 20,
          .square = shape_cntr_ == 0};
}

Shape& SimulatedAd::add_shape(const Spot& spot) {
  // A size of 30 gives a side of about 42.4 and a half diagonal of 30, so the square keeps within
  // the reach of `next_spot` at any rotation.
  const double side = spot.size * std::numbers::sqrt2;  // of the square that fits the circle
  Shape& shape =
      spot.square ? static_cast<Shape&>(content_->add<Rectangle>(Size{side, side})) : content_->add<Disc>(spot.size);
  shape.place({.position = spot.position, .rotation = spot.rotation});
  return shape;
}

Color SimulatedAd::random_color() {
  Random& random = engine().random;
  return {random.fraction(), random.fraction(), random.fraction()};
}

void SimulatedAd::finish(bool success) {
  // Called before `destroy`, because the callback is a member of the view.
  on_finished_(success);
  destroy();
}

}  // namespace quillbee::services
