#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wards/common/pull_out_shelf.h"
#include "wards/common/step.h"

namespace quillbee::wards {

struct Portion {
  std::string file;
  Size size;
};

struct Menu {
  std::vector<Portion> portions;  // one for each slot of the shelf
  // Adds what the portion lies on, a plate or a shadow, to its slot.
  std::function<void(Group& slot, int index)> add_underlay;
};

// A department's last step in which the patient eats: any portion pulled from the shelf and let go anywhere
// flies into the mouth. The first one wins, and the shelf never runs out.
class FeedingStep : public Step {
 protected:
  // Builds the whole step.
  FeedingStep(Group& parent, hub::Context& hub, hub::Department department, Menu menu);

 private:
  PullOutShelf& add_shelf();
  Image& pull_portion(int slot, Point finger);
  void feed_to_mouth(Image& portion);
  void chew(Image& portion, Point mouth);

  Menu menu_;
  PullOutShelf& shelf_;
  hub::Character& patient_;
};

}  // namespace quillbee::wards
