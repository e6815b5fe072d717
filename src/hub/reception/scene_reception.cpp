/*
 * Builds the hospital hall for one visit and reacts to the department that the player presses. The
 * constructor lays out the scenery and buttons, then draws the patient and the disease, which stay
 * in the hub context for the lift and the scenes after it. A right press leads to the lift; a
 * wrong one makes the doctor or patient shake their head. Other exits clear the stored weather, so
 * that the next hall gets a new one.
 */
#include "hub/reception/scene_reception.h"

#include <fmt/format.h>

#include "core/hud/navigation.h"
#include "engine/button.h"
#include "hub/context.h"
#include "hub/reception/counter.h"
#include "hub/reception/doors.h"
#include "hub/reception/emergency_desk.h"
#include "hub/reception/outdoors.h"
#include "hub/reception/patient_draw.h"
#include "hub/reception/speech_bubble.h"
#include "hub/staging.h"
#include "hub/stars/coins_display.h"
#include "hub/weather.h"
#include "lib_ads/lib_ads_v2.h"

namespace quillbee::hub {
namespace {

using core::NavigationKey;

constexpr int standing_percent = 80;  // the other patients come in bed

}  // namespace

SceneReception::SceneReception(Group& parent, Context& hub) : GameScene(parent, hub.core), hub_(hub) {
  add_hall();
  add_emergency_desk();
  add_department_buttons();

  auto& counter = interface_.add<Counter>();
  counter.position = {160, 442};
  counter.set_value(context().session.patient_count.value_or(0));

  ask_for_rating();
  receive_patient();
  ambient_sound_ = context().sounds.play_sound("amb_reception", {.loops = forever});
  new_coins_display(interface_, hub_);
  navigation_ = &add<core::Navigation>(
      context(), std::vector<core::NavigationEntry>{{NavigationKey::back_button, [this] { leave_hospital("menu"); }}});
}

void SceneReception::add_hall() {
  back_sky_.add_image("images/reception/bg_sky.png", context().utils.visible().size(), {.position = Screen::centre});
  back_.add<Outdoors>(context());
  auto& weather = back_.add<WeatherView>(hub_, Outdoors::landscape_centre);
  // Weather that is still stored is shown again; after an exit that cleared it, a new one is
  // chosen.
  hub_.current_weather ? weather.set(*hub_.current_weather) : weather.change();

  middle_.add_image("images/reception/bg_2.png", {360, 410}, {.position = Point{160, 93}});
  middle_.add<Doors>(context()).position = {160, 81.9};
  front_.add_image("images/reception/bg_3.png", {360, 320}, {.position = Point{160, 432}});
}

void SceneReception::add_emergency_desk() {
  auto& desk = front_.add<EmergencyDesk>(context(), [this] { leave_hospital("game_cave_1"); });
  // An empty delay means no call on this visit, and the desk stays quiet.
  if (const auto delay = draw_emergency_call(hub_)) after(*delay, [&desk] { desk.play_computer(); });
}

void SceneReception::add_department_buttons() {
  for (const Department department : departments) {
    const std::string stem = fmt::format("images/reception/{}", department_name(department));
    auto& button = interface_.add<Button>(ImageFaces{stem + "_off.png", stem + "_on.png", {56, 56}},
                                          [this, department] { department_pressed(department); });
    // Department ids start at 1, so id 1 stands at x 40, id 2 at 100 and id 5 at 280.
    button.position = {40 + 60 * (disease_id(department) - 1), 382};
  }
}

// A run never begins with the question.
void SceneReception::ask_for_rating() {
  // Tested before the count is set below, so the visit that first sets it does not raise the flag.
  if (hub_.patient_cnt >= 1) context().utils.showRateDialog = true;
  hub_.patient_cnt = 1;
  context().utils.rateDialog();
}

void SceneReception::receive_patient() {
  // Must come before the draw, which reads the locked rooms both to fill the bag and to reject a
  // first department.
  hub_.locked_rooms = get_locked_rooms(context());
  for (const Department locked : hub_.locked_rooms) reception_log(hub_)("Locked room: {}", first_scene(locked));
  const int patient_id = select_patient(hub_);
  const Department disease = draw_disease(hub_);

  patient_ = &middle_.add<Character>(hub_, CharacterParams{.id = patient_id});
  patient_->position = {105, 365};
  // Replacing the whole record also drops the doctor of the previous patient; one is set again
  // below only for a patient in bed. The lift rebuilds the same figure from these ids.
  hub_.patient_data = {.id = patient_->id, .body_id = patient_->body_id};

  Point bubble_corner;
  // Rolls of 1 to 80 give a standing patient who speaks; 81 to 100 give one asleep in bed, with
  // the bubble at the doctor's mouth instead.
  if (engine().random.between(1, 100) <= standing_percent) {
    patient_->start_blinking(true);
    patient_->mute(false);
    patient_->mouth_expression(Expression::sad);
    bubble_corner = {patient_->data.dialog.x, patient_->data.dialog.y - 5};
  } else {
    doctor_ = &add_bed_scene(*patient_, hub_, draw_doctor_id(engine().random));
    hub_.patient_data.doctor_id = doctor_->id;
    bubble_corner = {doctor_->data.dialog.x, doctor_->data.dialog.y};
  }

  add_disease_marks(*patient_, disease);
  // Kept apart from `last_disease_id`, which a press can overwrite in fast-forward mode, so this
  // still names what the patient came with.
  hub_.prev_illnes = disease;
  dialog_ = &interface_.add<SpeechBubble>(context(), disease, bubble_corner);
}

void SceneReception::department_pressed(Department department) {
  // In fast-forward mode the pressed department becomes the wanted one, so the test below passes
  // for every button.
  if (context().tivoro_settings.fast_forward) hub_.last_disease_id = department;
  if (department == hub_.last_disease_id) {
    context().change_scene("scene_lift");
  } else {
    refuse();
  }
}

void SceneReception::refuse() {
  Character& speaker = doctor_ ? *doctor_ : *patient_;
  // Hiding also cancels a pop that is still pending, so the bubble cannot appear in the middle of
  // the refusal.
  dialog_->show(false);
  speaker.open_eyes(false);
  if (doctor_) doctor_->start_waving(true);
  speaker.mute(true);
  // The callback undoes the closed eyes, the hidden bubble and the muting once the head has come
  // to rest.
  speaker.shake_head(2, [this, &speaker] {
    speaker.open_eyes(true);
    dialog_->show(true);
    speaker.mute(false);
  });
}

void SceneReception::leave_hospital(std::string_view scene) {
  hub_.current_weather.reset();
  context().change_scene(scene);
}

void SceneReception::onBackButtonPressed() {
  // Clearing `is_loaded` below makes a second press do nothing while the scenes are changing.
  if (!is_loaded || !navigation_->button(NavigationKey::back_button).enabled) return;
  is_loaded = false;
  hub_.current_weather.reset();
  engine().scenes.change("menu", SceneEffect::cross_fade, 200ms);
}

void SceneReception::on_shown() { hub_.lib_ads->show_panel(); }

// The sound and the ad panel belong to this scene alone, so both are ended as it goes.
void SceneReception::on_hiding() {
  ambient_sound_.fade_out(200ms);
  hub_.lib_ads->hide_panel();
}

}  // namespace quillbee::hub
