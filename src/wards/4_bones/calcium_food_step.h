#pragma once

#include "wards/common/feed_to_mouth.h"

namespace quillbee::wards {

// Bones, step 3: feed the patient any of seven foods that make bones strong.
class CalciumFoodStep : public FeedingStep {
 public:
  CalciumFoodStep(Group& parent, hub::Context& hub);
};

}  // namespace quillbee::wards
