#pragma once

#include "wards/3_digestive/syrup_shelf.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Digestion, step 3: tap a syrup, or lift it over the spoon. It pours two drops, and the spoon feeds them to the
// patient. The first spoonful wins, and more may follow.
class SyrupStep : public Step {
 public:
  SyrupStep(Group& parent, hub::Context& hub);

 private:
  SyrupShelf& add_shelf();
  Point spoon_rest() const { return {screen_.right + 100, Screen::centre.y}; }
  bool over_spoon(Point bottle) const;
  void slide_spoon(const Tween& tween);
  void fill_spoon(int drops);

  void take_out(int slot, Point at);
  Node& pull_bottle(int slot, Point finger);
  void tap_bottle(int slot);
  void drag_to(Point finger);
  void let_go();
  void return_bottle();

  void pour();
  void drip();
  void land_drop();
  void feed();
  void take_spoon_away();

  Image* spoon_ = nullptr;
  SyrupShelf* shelf_ = nullptr;
  hub::Character* patient_ = nullptr;
  Point mouth_point_;
  Ref<SyrupBottle> grabbed_;
  Transition spoon_slide_;
  int drops_in_spoon_ = 0;
  bool feeding_ = false;  // from the pour until the spoon has gone again
};

}  // namespace quillbee::wards
