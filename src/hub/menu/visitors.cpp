/*
 * Keeps an endless chain of visits going on the title picture. `expect_visitor` waits a second and
 * draws one of two visits, and each visit calls it again at its end, so one chain never shows two
 * visitors at once.
 */
#include "hub/menu/visitors.h"

#include "hub/ambulance.h"
#include "hub/context.h"
#include "hub/staging.h"

namespace quillbee::hub {
namespace {

// Draws from 1 to 60 bring the doctor, 61 to 100 the eagle.
constexpr int doctor_percent = 60;
constexpr double doctor_offstage_scale = 0.95;
constexpr double doctor_slide = 125;
// Must stay longer than the last step of `greet`, which starts at 4500 ms, or the doctor leaves in
// the middle of a wave.
constexpr Millis doctor_stay = 5700ms;

constexpr double eagle_scale = 0.85;

void greet(Character& doctor) {
  doctor.wave(2);
  doctor.blink_eyes();
  for (const Millis delay : {2200ms, 4200ms}) doctor.after(delay, [&doctor] { doctor.blink_eyes(); });
  for (const Millis delay : {2500ms, 4500ms}) doctor.after(delay, [&doctor] { doctor.wave(2); });
}

}  // namespace

Visitors::Visitors(Group& parent, Context& hub) : Object(parent, hub.core), hub_(hub) {}

void Visitors::expect_visitor() {
  after(1000ms, [this] { engine().random.between(1, 100) <= doctor_percent ? doctor_visit() : eagle_flight(); });
}

void Visitors::doctor_visit() {
  const Rect screen = context().utils.visible();
  auto& doctor = add<Character>(hub_, CharacterParams{.id = draw_doctor_id(engine().random)});
  doctor.set_scale(doctor_offstage_scale);
  // Half the doctor's width beyond the edge hides all of the picture. With a right edge of 360 and
  // a width of 200 the doctor waits at 460 and leans in to 335.
  const double offstage_x = screen.right + doctor.bounds_in_parent().width() / 2;
  doctor.set_pos(offstage_x, screen.bottom - 50);

  // `offstage_x` is captured by value because this runs long after `doctor_visit` has returned.
  const auto leave = [this, &doctor, offstage_x] {
    doctor.animate(doctor, {.x = offstage_x, .scale = doctor_offstage_scale, .rotation = 5, .time = 300ms},
                   [this, &doctor] {
                     doctor.destroy();
                     expect_visitor();
                   });
  };
  doctor.animate(doctor, {.x = offstage_x - doctor_slide, .scale = 1, .rotation = -5, .time = 400ms}, [&doctor, leave] {
    greet(doctor);
    doctor.after(doctor_stay, leave);
  });
}

void Visitors::eagle_flight() {
  Random& random = engine().random;
  if (!eagle_) eagle_ = &add_eagle_sprite(*this);
  // Turned before use: the flag begins as false, so the first flight goes to the right.
  const bool rightwards = eagle_flew_right_ = !eagle_flew_right_;

  const Rect lane = context().utils.visible().grown(100);
  // Called once for the start and once for the goal, so the two heights differ by chance.
  const auto draw_height = [&] { return Screen::centre.y - 180 + random.between(-30, 30); };
  eagle_->scale = {rightwards ? -eagle_scale : eagle_scale, eagle_scale};
  // Only the start is measured from the top edge, so on a tall screen the eagle glides down.
  eagle_->position = {rightwards ? lane.left : lane.right, context().utils.calcY(draw_height())};
  const Point goal{rightwards ? lane.right : lane.left, draw_height()};
  animate(*eagle_, {.position = goal, .time = Millis{random.between(2000, 2500)}});
  context().sounds.play_random("helicopter_pass");

  // Longer than the slowest flight of 2500 ms, so the eagle has arrived before the next visitor is
  // awaited.
  after(3500ms, [this] { expect_visitor(); });
}

}  // namespace quillbee::hub
