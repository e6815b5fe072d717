#pragma once

#include <array>

#include "wards/6_cave/angry_cloud.h"
#include "wards/6_cave/cave_floor.h"
#include "wards/6_cave/lamplight.h"
#include "wards/6_cave/ledge.h"
#include "wards/6_cave/rescuer.h"
#include "wards/6_cave/shaft.h"
#include "wards/common/frame_timing.h"
#include "wards/common/hint.h"
#include "wards/common/minigame.h"
#include "wards/common/screen_flash.h"
#include "wards/common/ward_progress_bar.h"

namespace quillbee::wards {

// The emergency call: a doctor is lowered into a cave, and a tap on either half of the screen leans him that
// way, clear of the spikes. A bump only slows him down. At the bottom he picks up two children, for a star.
class CaveRescue : public Minigame {
 public:
  CaveRescue(Group& parent, hub::Context& hub);

 private:
  void on_hiding() override;
  void go_back() override { context().change_scene("scene_reception"); }
  void go_next() override { go_back(); }

  Node& add_touch_half(Side side);
  Point hint_point(Side side) const;

  // The way down.
  void change_side(Side side);
  void start_descent();
  void run_frame();
  void move_ledges(double distance);
  void hit(const Ledge& ledge);
  void recycle(Ledge*& slot);
  void approach_floor();

  // At the bottom.
  void start_finale();
  void pick_up_first_child();
  void pick_up_second_child();
  void haul_up();
  void reward();

  Playback ambient_handle_;
  Shaft shaft_;
  Lamplight& light_;
  Rescuer& rescuer_;
  AngryCloud& angry_cloud_;
  std::array<Node*, 2> halves_;
  Hint& hint_;
  WardProgressBar& prog_bar_;
  std::array<Ledge*, 3> shelves_table_{};
  LedgeSides ledge_sides_;
  ScreenFlash* flash_ = nullptr;       // from the first hit on
  CaveFloor* bottom_group_ = nullptr;  // from shortly after the bar has filled

  Listener frame_loop_;
  FrameDelta frame_delta_{engine().clock, 30};
  double overall_speed_ = 0;
  double wanted_speed_ = 1.5;
  int hint_pressed_ = 0;    // side changes, as long as the hint shows
  bool last_step_ = false;  // the floor is on its way
};

}  // namespace quillbee::wards
