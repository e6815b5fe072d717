#pragma once

#include "engine/group.h"

namespace quillbee::wards {

// The glow of the rescuer's lamp, with darkness above and below it.
class Lamplight : public Group {
 public:
  Lamplight(Group& layer, double y);

  // From now on it stays with the node, wherever that goes up or down.
  void follow_light(const Node& bearer);
  void stop_following() { follower_.cancel(); }

 private:
  Image& add_darkness(double offset);

  Image& darkness_;   // below
  Image& darkness1_;  // above
  Listener follower_;
};

}  // namespace quillbee::wards
