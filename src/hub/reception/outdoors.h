#pragma once

#include "core/object.h"

namespace quillbee::hub {

class Ambulance;

// What the reception's windows look out on: drifting clouds, the landscape and, now and then, the eagle.
class Outdoors : public core::Object {
 public:
  static constexpr Point landscape_centre{160, 155};

  Outdoors(Group& parent, core::Context& core);

 private:
  void add_clouds();
  void float_clouds(Node& cloud);
  // Schedules the eagle's next flight after a pause drawn between these, in milliseconds.
  void start_drive_by(int shortest_pause = 8000, int longest_pause = 15000);
  void drive_by();

  Ambulance* ambulance_ = nullptr;  // built for its first flight
  int dir_ = -1;                    // of the last flight: 1 from right to left
};

}  // namespace quillbee::hub
