#pragma once

#include "engine/draw_list.h"
#include "engine/engine.h"
#include "simulator/devices/desktop_system.h"

namespace quillbee::simulator {

// What the system shows above the game: the topmost alert and the activity indicator. It has an engine of its
// own, which never ticks, so that the game sees nothing of it.
class Overlay {
 public:
  Overlay(const Device& device, DesktopSystem& system) : system_(system), engine_(device) {}

  // While it shows anything, the finger belongs to it.
  bool active() const { return system_.alert() != nullptr || system_.activity_indicator(); }
  void touch(TouchPhase phase, Point position);
  void paint_over(DrawList& list);

 private:
  void refresh();

  DesktopSystem& system_;
  Engine engine_;
  Ref<Group> dialog_;
  int dialog_serial_ = 0;
  Ref<Group> spinner_;
};

}  // namespace quillbee::simulator
