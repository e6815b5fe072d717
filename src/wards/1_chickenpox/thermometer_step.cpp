/*
 * Has the player carry a thermometer from a table to a patient's head, then plays a reading drawn
 * at random when the step is built. The drag runs through pick_up, drag_to and put_back; once the
 * finger enters the circle at the head, lock ends the drag and measure plays the reading, wins and
 * sends the thermometer home. The moves have names so that a new grab or release can cancel those
 * still running.
 */
#include "wards/1_chickenpox/thermometer_step.h"

#include "wards/1_chickenpox/images.h"
#include "wards/common/drag.h"

namespace quillbee::wards {

namespace {

// One for each of the thermometer's sequences: the scale climbs with a click at each level, and then its red
// light blinks.
struct Reading {
  int clicks;
  Millis red_light_delay;
};
// The random sequence number runs from 1 to the size of this array, so a new entry needs a
// sequence of that number in the sprite.
constexpr std::array<Reading, 3> readings{{{4, 1800ms}, {5, 2100ms}, {6, 2400ms}}};

constexpr double lying_rotation = 80;
// From the centre of each patient's head.
constexpr std::array<Point, 8> circle_offsets{
    {{10, 0}, {40, 40}, {-5, -35}, {10, 0}, {-5, -15}, {0, 0}, {10, 10}, {2, 5}}};

}  // namespace

ThermometerStep::ThermometerStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::chickenpox, .number = 1}),
      sequence_nr_(engine().random.between(1, readings.size())),
      thermo_pos_(Screen::centre.x, screen_.bottom - 90) {
  add_backdrop("images/bg.png");
  add_table(layers_.front, 360);
  // Sets thermo_circle_, which drag_to tests, so it has to come before the thermometer can be
  // dragged.
  seat_patient();

  therm_shadow_ = &layers_.front.add_image("images/2_alergycrush/bottle_shadow.png", {113 * 1.25, 28},
                                           {.position = thermo_pos_ + Point{61, 6}, .alpha = 0.6});
  thermometer_ =
      &layers_.front.add_sprite(chickenpox_image("sprites/thermometer_1/thermometer_termo.png"),
                                {.position = thermo_pos_, .anchor = anchors::bottom, .rotation = lying_rotation});
  make_draggable(*thermometer_, {.on_grab = [this](Point finger) { pick_up(finger); },
                                 .on_move = [this](Point finger) { drag_to(finger); },
                                 .on_release = [this](Point) { put_back(); }});
  add_hud();
}

void ThermometerStep::seat_patient() {
  const Point chair{Screen::centre.x, screen_.bottom - 110};
  layers_.middle.add_image("images/low_chair.png", {277, 184}, {.position = chair});

  hub::Character& patient = add_patient({.position = chair + Point{5, tall_patient() ? 215 : 165}, .scale = 1});
  patient.mouth_expression(hub::Expression::sad);
  patient.add_chickenpox();
  thermo_circle_ = drop_circle(patient.head_1(), for_patient(circle_offsets), 100);
}

void ThermometerStep::pick_up(Point finger) {
  // A grab may come while the thermometer is still gliding home, and that glide would pull against
  // the finger.
  cancel_transition("back_thermo");
  cancel_transition("ther_rot");
  animate("ther_rot", *thermometer_, {.rotation = 0, .time = 100ms});
  cancel_transition("ther_move");
  animate("ther_move", *thermometer_, {.position = finger, .time = 100ms});
  sounds_.buttonSound();
  therm_shadow_->visible = false;
}

// The thermometer takes over as soon as its tip nears the head, with the finger still down.
void ThermometerStep::drag_to(Point finger) {
  // The short glide to the finger must end here, or it would go on overwriting the position set
  // below. The turn to upright may run on.
  cancel_transition("ther_move");
  thermometer_->position = finger;
  if (thermo_circle_.contains(finger)) lock();
}

// Serves both a release short of the head and the end of the measurement. The shadow returns on
// arrival, when the thermometer lies on the table again.
void ThermometerStep::put_back() {
  cancel_transition("ther_rot");
  cancel_transition("ther_move");
  animate("back_thermo", *thermometer_,
          {.position = thermo_pos_, .rotation = lying_rotation, .time = 300ms, .easing = Easing::in_sine}, [this] {
            sounds_.play_sound("on_desk");
            therm_shadow_->visible = true;
          });
}

void ThermometerStep::lock() {
  // Comes first, so that further moves of the finger do not lock again and a release does not send
  // the thermometer home in the middle of a reading.
  make_undraggable(*thermometer_);
  animate(*thermometer_, {.position = thermo_circle_.centre + Point{0, 50}, .time = 1000ms, .easing = Easing::in_sine},
          [this] { measure(); });
}

void ThermometerStep::measure() {
  // Sequences count from 1 and the array from 0: sequence 2 has 5 clicks and its red light after
  // 2100ms.
  const Reading& reading = readings.at(sequence_nr_ - 1);
  thermometer_->play(std::to_string(sequence_nr_));
  const auto click = [this] { sounds_.play_sound("crush_fall_01"); };
  every(400ms, click, reading.clicks);
  after(reading.red_light_delay, [this] { sounds_.play_sound("temp_red_light"); });
  // The length is read after play has chosen the sequence, since it belongs to the current one.
  after(thermometer_->sequence().time, [this] {
    win();
    put_back();
  });
}

}  // namespace quillbee::wards
