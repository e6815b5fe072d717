#pragma once

#include "wards/common/feed_to_mouth.h"

namespace quillbee::wards {

// Neuron, step 3: feed the patient nuts or seeds from one of five plates.
class BrainFoodStep : public FeedingStep {
 public:
  BrainFoodStep(Group& parent, hub::Context& hub);
};

}  // namespace quillbee::wards
