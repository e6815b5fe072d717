#pragma once

#include <vector>

#include "core/hud/progressbar.h"
#include "engine/scroll_view.h"
#include "wards/2_alergycrush/pill_bottle.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Allergy, step 3: find the bottle for each allergen that was on the chart, and give the patient its pill.
class PillsStep : public Step {
 public:
  PillsStep(Group& parent, hub::Context& hub);

 private:
  ScrollView& add_shelf();
  void add_bottles();

  void bottle_touch(PillBottle& bottle, const TouchEvent& touch);
  void choose(PillBottle& bottle);
  void hint_at_first_bottle();

  void update_draggable_pills();
  void take_pill(PillBottle& bottle);
  void fly_to_mouth(PillBottle& bottle);
  void swallow(PillBottle& bottle);
  void count_pill(Flavour allergen);

  std::vector<int> medication_index_;  // still to be given
  hub::Character& patient_;
  ScrollView& scroll_menu_;
  std::vector<PillBottle*> bottles_;  // in the order of the allergens' ids
  core::Progressbar* progressbar_ = nullptr;
  int pills_eaten_ = 0;
  bool can_touch_ = false;  // whether the bottles react
  bool pill_under_way_ = false;
};

}  // namespace quillbee::wards
