#pragma once

#include "wards/4_bones/bone_box.h"
#include "wards/4_bones/coffee_explosion.h"
#include "wards/4_bones/combo_text.h"
#include "wards/4_bones/item_spawner.h"
#include "wards/common/step.h"
#include "wards/common/ward_progress_bar.h"

namespace quillbee::wards {

// Bones, step 2: a finger anywhere on the screen holds the box open. Pieces of bone that fall into it heal the
// bone inside; a coffee bomb sets the healing back.
class CatchStep : public Step {
 public:
  CatchStep(Group& parent, hub::Context& hub);

 private:
  void open_box(bool open);
  void stop_play();

  void collision(ThrownItem& item, const Node& other);
  void catch_item(ThrownItem& item);
  void catch_piece(Point at);
  void catch_bomb(Point at);
  void bomb_penalty();
  void change_health(int delta);
  void game_won();

  void glow_at_random();
  void catch_sparkle(Point at);
  void sparkle_over_bone(int spread_y);

  Group& game_;  // what is seen only inside the box
  PhysicsWorld& world_;
  WardProgressBar& progress_bar_;
  BoneBox& box_;
  ComboText& combo_text_;
  CoffeeExplosion& explosion_;
  Node& sea_front_;  // under the box, below the screen
  Node& outside_;    // under that, for what flies wide
  Node& touch_;
  ItemSpawner spawner_;
  Pool<Sprite> sparkle_pool_;

  bool box_open_ = false;  // catching is on; the lid also stands open during the penalty and after the win
  int bone_health_ = 0;
};

}  // namespace quillbee::wards
