#pragma once

#include <array>
#include <deque>
#include <vector>

#include "wards/1_chickenpox/germ.h"
#include "wards/1_chickenpox/leukocyte.h"
#include "wards/common/colour_burst.h"
#include "wards/common/screen_flash.h"
#include "wards/common/step.h"
#include "wards/common/ward_progress_bar.h"
#include "wards/common/white_splash.h"

namespace quillbee::wards {

// Chickenpox, step 2: germs hop down three lanes, and a tap on a lane makes its white cell punch. Twenty
// knockouts win; a germ that gets through costs nothing.
class GermLanesStep : public Step {
 public:
  GermLanesStep(Group& parent, hub::Context& hub);

 private:
  // What stands at the foot of a lane, and the germs that wait above it, the next to run first.
  struct Post {
    Image* hit_circle = nullptr;
    Leukocyte* boxer = nullptr;
    std::deque<Germ*> wait;
  };

  void on_destroy() override { monster_handle_.fade_out(); }
  Post& post(const Lane& lane) { return posts_.at(lane.id - 1); }

  void add_track();
  void add_post(const Lane& lane);
  void add_touch_area(const Lane& lane);
  void spawn_germ(const Lane& lane);

  void germ_spawner_no_music();
  void send_germ();
  void run_frame();
  void miss(Germ& germ);
  void return_to_queue(Germ& germ);

  void touch_hit_circle(const Lane& lane, const TouchEvent& touch);
  void punch(const Lane& lane);
  void scale_glow();
  void knock_out(Germ& germ);
  void finish();
  void destroy_all_enemies();

  void sound_hop(const Germ& germ, Germ::Mood mood);
  void start_jump_sound();
  void growl();

  Group& germ_layer_;
  WardProgressBar& prog_bar_;
  ScreenFlash& flash_;
  WhiteSplashes splashes_;
  ColourBurstEmitters bursts_;
  std::array<Image*, 3> glows_{};
  std::array<Post, lanes.size()> posts_;
  std::vector<Germ*> track_;  // the oldest first

  Timer spawn_timer_;
  Listener frame_listener_;
  bool germ_dest_ = false;  // a tap has found a germ; one flag for all lanes
  bool first_in_scene_ = false;
  const Germ* sound_germ_ = nullptr;  // the only one whose hops are heard
  Timer monster_loop_;                // the quiet time after a growl
  Playback monster_handle_;
};

}  // namespace quillbee::wards
