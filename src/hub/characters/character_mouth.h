#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/group.h"

namespace quillbee::hub {

enum class ToothType { healthy, black };  // a black tooth leaves a gap

// The path of a picture that all the open mouths share.
std::string mouth_file(std::string_view name);

// The wide-open mouth with its sixteen teeth; its origin is its centre.
class CharacterMouth : public Group {
 public:
  static constexpr Size mouth_size{164, 88};

  explicit CharacterMouth(Group& parent);

  // Teeth are numbered from 1 as in `tooth_table`; any other number changes nothing.
  void set_tooth(int number, ToothType type = ToothType::healthy);
  void set_teeth(ToothType type = ToothType::healthy);

 private:
  std::vector<Node*> teeth_;
};

}  // namespace quillbee::hub
