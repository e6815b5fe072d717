#pragma once

#include "core/game_scene.h"
#include "hub/department.h"

namespace quillbee::core {
class Navigation;
}

namespace quillbee::hub {

class Character;
class CoinsDisplay;
struct Context;

// The door of the department that is locked today. Three stars open it for this one visit.
class SceneLocked : public core::GameScene {
 public:
  SceneLocked(Group& parent, Context& hub);

  void onBackButtonPressed() override;

 private:
  enum class State { waiting, asking, paid };
  struct Knockable {
    Node* picture = nullptr;
    bool knocking = false;  // until its animation has ended
  };

  void add_door();
  void add_post_it();
  void listen_for_knocks(Knockable& target, void (SceneLocked::*animation)());
  void rattle_knob();
  void swing_sign();
  void end_knock(Knockable& target);

  void show_unlock_dialog();
  void pay();
  void back_button_pressed();

  Context& hub_;
  const Department current_desease_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& interface_ = add_layer("interface");
  Knockable door_;
  Knockable door_sign_;
  Node* door_knob_ = nullptr;
  Character* patient_ = nullptr;
  CoinsDisplay* coins_display_ = nullptr;
  core::Navigation* navigation_ = nullptr;
  State state_ = State::waiting;
};

}  // namespace quillbee::hub
