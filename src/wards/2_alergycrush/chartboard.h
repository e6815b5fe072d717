#pragma once

#include <vector>

#include "core/object.h"
#include "wards/2_alergycrush/rules/flavour.h"
#include "wards/common/ward_progress_bar.h"

namespace quillbee::wards {

// Two or three different allergens.
std::vector<Flavour> draw_allergies(Random& random);

// The chart above the board: for each of the patient's allergies a bar to fill and a box to tick.
class Chartboard : public core::Object {
 public:
  static constexpr int candy_goal = 20;  // pieces of each allergen

  Chartboard(Group& parent, core::Context& core, const std::vector<Flavour>& allergies);

  // Counts one cleared piece of any flavour.
  void check_if_destroyed(Flavour flavour);
  bool all_done() const;

 private:
  struct Target {
    Flavour allergen;
    WardProgressBar* bar;
    Image* tick;
  };

  Target add_target(Flavour allergen, double y);

  std::vector<Target> targets_;
};

}  // namespace quillbee::wards
