/*
 * Runs a feeding game from the pull to the win. The shelf asks for a copy of the pulled portion
 * and passes the running touch on to it, which opens the mouth. Letting go starts a chain of
 * flight, shrinking, chewing and swallowing, each begun by the end of the one before. The shelf is
 * off from the release until the swallow, so nothing more can be pulled in that time.
 */
#include "wards/common/feed_to_mouth.h"

#include "wards/common/drag.h"
#include "wards/common/pop_in.h"

namespace quillbee::wards {
namespace {

constexpr double portion_scale = 0.8;
constexpr double flight_speed = 0.5;  // units per ms

}  // namespace

// `menu_` is set before `shelf_`, because `add_shelf` counts and draws the portions from it.
FeedingStep::FeedingStep(Group& parent, hub::Context& hub, hub::Department department, Menu menu)
    : Step(parent, hub, {.department = department, .number = 3}),
      menu_(std::move(menu)),
      shelf_(add_shelf()),
      patient_(add_patient(
          {.position = Point{Screen::centre.x + 5, screen_.bottom - (tall_patient() ? 10 : 50)}, .scale = 0.8})) {
  add_backdrop("images/bg.png");
  patient_.mouth_expression(hub::Expression::normal);
  add_hud();
}

PullOutShelf& FeedingStep::add_shelf() {
  add_table(layers_.front, 390);
  const ShelfOptions options{.slot_count = static_cast<int>(menu_.portions.size()),
                             .on_pull = [this](int slot, Point finger) -> Node& { return pull_portion(slot, finger); }};
  auto& shelf = layers_.front.add<PullOutShelf>(context(), options);
  for (int slot = 0; slot < options.slot_count; ++slot) {
    menu_.add_underlay(shelf.slot(slot), slot);
    const auto& [file, image_size] = menu_.portions[slot];
    shelf.slot(slot).add_image(file, image_size, {.position = Point{0, 20}, .scale = portion_scale});
  }
  return shelf;
}

Image& FeedingStep::pull_portion(int slot, Point finger) {
  const auto& [file, image_size] = menu_.portions.at(slot);
  Image& portion = layers_.front.add_image(file, image_size, {.position = finger, .scale = portion_scale});
  const auto open_wide = [this](Point) {
    patient_.open_mouth(true);
    sounds_.buttonSound();
  };
  make_draggable(portion, {.on_grab = open_wide, .on_release = [this, &portion](Point) { feed_to_mouth(portion); }});
  return portion;
}

void FeedingStep::feed_to_mouth(Image& portion) {
  shelf_.switch_off();
  make_undraggable(portion);
  // The flight is timed by the distance to a point on the patient's body, though it ends at the
  // mouth: 200 units at 0.5 per ms take 400 ms.
  const Point body_point = patient_.position + Point{0, 25 - patient_.bounds_in_parent().height() / 2};
  const Millis flight_time{distance(portion.position, body_point) / flight_speed};
  // Read once and handed along by value, so the sparkles are placed from the point where the
  // portion vanished.
  const Point mouth = patient_.mouth_2().content_position();
  animate(portion, {.position = mouth, .time = flight_time, .easing = Easing::in_sine}, [this, &portion, mouth] {
    animate(portion, {.scale = vanishing_scale, .time = 1000ms, .easing = Easing::in_sine},
            [this, &portion, mouth] { chew(portion, mouth); });
  });
}

void FeedingStep::chew(Image& portion, Point mouth) {
  portion.destroy();
  patient_.mouth_expression(hub::Expression::normal);
  sounds_.play_sound("ice_cream_eat");
  const auto swallow = [this, mouth] {
    patient_.mouth_expression(hub::Expression::smile);
    win_with_sparkles(mouth + Point{0, 15}, {.kill_outside_screen = true});
    shelf_.switch_on();
  };
  patient_.shake_head(3, guarded(swallow), /*silent=*/true);
}

}  // namespace quillbee::wards
