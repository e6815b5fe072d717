#pragma once

#include "core/game_scene.h"
#include "hub/department.h"

namespace quillbee::core {
class Navigation;
}

namespace quillbee::hub {

class Character;
class SpeechBubble;
struct Context;

// The hall between two treatments. Every visit brings a new patient, who asks for a department in a speech
// bubble; pressing that department calls the lift.
class SceneReception : public core::GameScene {
 public:
  SceneReception(Group& parent, Context& hub);

  void onBackButtonPressed() override;

 private:
  void add_hall();
  void add_emergency_desk();
  void add_department_buttons();
  void ask_for_rating();
  void receive_patient();

  void department_pressed(Department department);
  void refuse();
  // For anywhere but the lift, after which the weather will be another.
  void leave_hospital(std::string_view scene);

  void on_shown() override;
  void on_hiding() override;

  Context& hub_;
  Group& back_sky_ = add_layer("back_sky");
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Group& interface_ = add_layer("interface");
  core::Navigation* navigation_ = nullptr;
  Character* patient_ = nullptr;
  Character* doctor_ = nullptr;  // only beside a patient in bed
  SpeechBubble* dialog_ = nullptr;
  Playback ambient_sound_;
};

}  // namespace quillbee::hub
