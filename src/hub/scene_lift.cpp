/*
 * Plays the lift ride between the reception and the departments, in a direction that depends on
 * the scene before it. Going up, the doors close, the cabin rises and the department or its locked
 * door opens. Going down, the cabin descends, the doors open and the reception follows after a
 * pause. The hub context supplies the patient, the disease and whether the treatment was broken
 * off. The steps are chained by callbacks, and `is_loaded` keeps a late one from changing the
 * scene again.
 */
#include "hub/scene_lift.h"

#include "hub/context.h"
#include "hub/staging.h"
#include "hub/stars/coins_display.h"
#include "hub/weather.h"
#include "lib_ads/lib_ads_v2.h"

namespace quillbee::hub {
namespace {

constexpr double ride_height = 560;
constexpr Millis ride_time = 750ms;
// Of each door's centre, from the middle.
constexpr double door_closed_x = 90;
constexpr double door_open_x = 225;

constexpr Point from_centre(double x, double y) { return Screen::centre + Point{x, y}; }

std::string picture(std::string_view name) { return "images/reception/lift/" + std::string(name); }

}  // namespace

SceneLift::SceneLift(Group& parent, Context& hub) : GameScene(parent, hub.core, {.log_screen = false}), hub_(hub) {
  const Image& background = back_.add_image(picture("lift_1.png"), {360, 520}, {.position = from_centre(0, -77)});
  weather_ = &back_.add<WeatherView>(hub_, background.position);
  add_cabin();
  add_landing();
  coins_display_ = &new_coins_display(interface_, hub_);

  // Any scene other than the reception counts as a return, and its name tells how far the
  // treatment had come.
  const std::string& opened_by = engine().scenes.previous_name();
  opened_by == "scene_reception" ? ride_up() : ride_down(opened_by);
  // Cleared only after `ride_down` has read it; earlier, every return would count as a cure.
  hub_.back_pressed = false;
}

void SceneLift::add_cabin() {
  // The cabin picture is 288 high around y 69, so it ends at 213; starting at 210, the shaft
  // overlaps it by 3 and leaves no gap.
  const Placement under_cabin{.position = from_centre(0, 210), .anchor = anchors::top};
  moving_part_.add_image(picture("lift_2.png"), {80, 550}, under_cabin);
  moving_part_.add_image(picture("lifr_2_shadow.png"), {80, 35}, under_cabin);
  moving_part_.add_image(picture("lift_3.png"), {360, 288}, {.position = from_centre(0, 69)});
  patient_ = &add_patient(moving_part_, hub_, from_centre(0, 165));
  patient_->mouth_expression(Expression::normal);
}

void SceneLift::add_landing() {
  constexpr Size door_size{180, 496};
  middle_.add_image(picture("lift_4.png"), {360, 174}, {.position = from_centre(0, 267)});
  door_left_ =
      &middle_.add_image(picture("lift_door_1.png"), door_size, {.position = from_centre(-door_closed_x, -60)});
  door_right_ =
      &middle_.add_image(picture("lift_door_2.png"), door_size, {.position = from_centre(door_closed_x, -60)});
  middle_.add_image(picture("lift_2.png"), {context().utils.visible().width(), 50}, {.position = from_centre(0, -332)});
}

void SceneLift::slide_doors(bool open, Callback on_complete) {
  context().sounds.play_sound("lift_ping");
  context().sounds.play_sound(open ? "lift_open" : "lift_close");

  const auto slide = [&](Node& door, double side, Callback done) {
    // Each slide first jumps to its starting place, whatever the door's position was. When
    // closing, the left door, with side -1, goes from 225 to 90 left of the middle, and the right
    // door mirrors it.
    door.position.x = Screen::centre.x + side * (open ? door_closed_x : door_open_x);
    const double goal = Screen::centre.x + side * (open ? door_open_x : door_closed_x);
    animate(door, {.x = goal, .time = 1000ms, .easing = Easing::out_quad}, std::move(done));
  };
  slide(*door_left_, -1, {});
  // Both slides take the same 1000ms, so a callback on one door is enough for the pair.
  slide(*door_right_, 1, std::move(on_complete));
}

void SceneLift::ride_up() {
  weather_->set(hub_.current_weather.value_or(Weather{}));
  add_disease_marks(*patient_, hub_.last_disease_id.value_or(Department::chickenpox));
  // The bed and doctor join the patient's own parent, the moving part, and so ride up with the
  // cabin.
  if (const auto doctor_id = hub_.patient_data.doctor_id) add_bed_scene(*patient_, hub_, *doctor_id, 3);

  slide_doors(false, [this] {
    context().sounds.play_sound("lift_up");
    animate(moving_part_, {.y = -ride_height, .time = ride_time, .easing = Easing::in_quad},
            [this] { open_department(); });
  });
}

void SceneLift::open_department() {
  // A back press during the ride has already started the way to the reception, so the end of the
  // ride must not open the department as well.
  if (!is_loaded) return;
  const Department department = hub_.last_disease_id.value_or(Department::chickenpox);
  hub_.lib_ads->show_interstitial("change_scene");
  context().change_scene(hub_.locked_rooms.contains(department) ? "scene_locked" : first_scene(department));
}

void SceneLift::ride_down(const std::string& from_scene) {
  weather_->change();

  // A scene that is left early sets `back_pressed`; if it is not set, the treatment counts as
  // finished.
  const bool cured = !hub_.back_pressed;
  const Department department = hub_.last_disease_id.value_or(Department::chickenpox);
  if (cured) {
    patient_->mouth_expression(Expression::smile);
    // Counted and saved before the ride, so a back press on the way down does not lose the patient
    // from the count.
    context().session.count_patient();
    context().utils.saveSession();
  } else if (from_scene != step_scene(department, 3)) {  // the spots are gone by the last step
    add_disease_marks(*patient_, department);
  }
  if (from_scene == step_scene(Department::chickenpox, 3)) patient_->add_handgloves();

  context().sounds.play_sound("lift_down");
  // The cabin starts a full ride height above its resting place and comes down to 0.
  moving_part_.position.y = -ride_height;
  animate(moving_part_, {.y = 0, .time = ride_time, .easing = Easing::out_quad}, [this, cured] { arrive(cured); });
}

void SceneLift::arrive(bool cured) {
  slide_doors(true, [this, cured] {
    // The pause begins once the doors are open; a cured patient gets the longer one, which leaves
    // time for the star to be collected.
    after(cured ? 2000ms : 1000ms, [this] { return_to_reception(); });
    if (cured) coins_display_->add_coins(1, {.animation = true, .group = &interface_, .collect_time = 500ms});
  });
  if (cured) context().sounds.play_sound("veselje_lift");
}

void SceneLift::return_to_reception() {
  // The timer and the back button can both arrive here; the exchange lets only the first one
  // through.
  if (!std::exchange(is_loaded, false)) return;
  context().change_scene("scene_reception");
}

void SceneLift::onBackButtonPressed() { return_to_reception(); }

}  // namespace quillbee::hub
