#pragma once

#include "core/game_scene.h"

namespace quillbee::hub {

class Character;
class CoinsDisplay;
class WeatherView;
struct Context;

// Opened by the reception, the lift takes the patient up to the department or its locked door. Opened by any
// other scene, it brings the patient down, and a cured one earns a star.
class SceneLift : public core::GameScene {
 public:
  SceneLift(Group& parent, Context& hub);

  void onBackButtonPressed() override;

 private:
  void add_cabin();
  void add_landing();
  // From the opposite state; the callback follows when they have come to rest.
  void slide_doors(bool open, Callback on_complete);

  void ride_up();
  void open_department();
  void ride_down(const std::string& from_scene);
  void arrive(bool cured);
  void return_to_reception();

  Context& hub_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& interface_ = add_layer("interface");
  Group& moving_part_ = middle_.add_group();
  WeatherView* weather_ = nullptr;
  Character* patient_ = nullptr;
  Node* door_left_ = nullptr;
  Node* door_right_ = nullptr;
  CoinsDisplay* coins_display_ = nullptr;
};

}  // namespace quillbee::hub
