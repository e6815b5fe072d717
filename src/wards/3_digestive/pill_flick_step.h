#pragma once

#include <vector>

#include "engine/pictures.h"
#include "wards/3_digestive/monster.h"
#include "wards/3_digestive/pill_rules.h"
#include "wards/common/colour_burst.h"
#include "wards/common/frame_timing.h"
#include "wards/common/hint.h"
#include "wards/common/step.h"
#include "wards/common/ward_progress_bar.h"
#include "wards/common/white_splash.h"

namespace quillbee::wards {

// Digestion, step 2: flick each pill up into the mouth of a monster of its colour. Eleven fed monsters win; a
// wasted pill costs nothing, but one in the wrong mouth brings more monsters.
class PillFlickStep : public Step {
 public:
  PillFlickStep(Group& parent, hub::Context& hub);

 private:
  void build_box();
  void new_germ(Point at);
  void spawn_germ();
  void apply_random_push();

  void demonstrate();
  void spawn_pill(const MonsterKind& kind);
  void offer_pill();
  void grab_pill(Point finger);
  void swipe_to(Point finger);
  void throw_pill(Point finger);

  void start_flight(const PillFlight& flight);
  void fly();
  bool offer_to(Monster& monster);
  void feed(Monster& monster, Point mouth, Callback after_burst);
  void count_feed();
  void multiply();
  void burst(Monster& monster);
  void game_finished();

  Group& germ_layer_;
  PhysicsWorld& world_;
  WardProgressBar& prog_bar_;
  SwipeHint& hint_;
  WhiteSplashes splashes_;
  int splash_key_ = 0;
  ColourBurstEmitters bursts_;

  // Held from the start, so that the sheet of a kind that comes later is ready when it first pops in.
  std::vector<Picture> monster_sheets_;
  std::vector<Monster*> germ_table_;  // the oldest first
  int germs_killed_ = 0;

  Ref<Image> pill_;
  const MonsterKind* pill_kind_ = nullptr;  // whom it is meant for
  int pill_spawned_ = 0;
  Point grab_point_;
  Millis grab_time_{};
  PillFlight flight_;
  FrameDelta frame_delta_;
  Listener flight_listener_;
};

}  // namespace quillbee::wards
