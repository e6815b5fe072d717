#pragma once

#include "engine/group.h"
#include "engine/scene_manager.h"

namespace quillbee::core {
struct Context;
}

namespace quillbee::hub {

class Visitors;
struct Context;

// The title scene: the start button, the sound switch and, in the store editions, the privacy link and
// the cross-promotion.
class Menu : public Group, public Scene {
 public:
  Menu(Group& parent, Context& hub);

  void will_show() override;
  void did_show() override;
  void will_hide() override;
  // Asks whether to quit.
  void onBackButtonPressed() override;

 private:
  // A point `height` above the visible bottom edge.
  Point above_bottom(double x, double height) const;
  void add_privacy_button();
  void add_crosspromo_strip();
  void add_start_button();
  void add_sound_switch();
  void add_version();

  void start_pressed();
  void open_reception();

  Context& hub_;
  core::Context& core_;
  Group& background_ = add_group();
  Visitors& visitors_;
  Group& interface_ = add_group();
  Node* start_button_ = nullptr;
  bool input_locked_ = false;  // while a start press is under way
};

}  // namespace quillbee::hub
