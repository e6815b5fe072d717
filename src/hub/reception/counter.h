#pragma once

#include "engine/group.h"

namespace quillbee::hub {

// The number of treated patients in six digits, placed by its centre.
class Counter : public Group {
 public:
  explicit Counter(Group& parent);

  void set_value(int value);

 private:
  std::array<Sprite*, 6> numbers_{};
};

}  // namespace quillbee::hub
