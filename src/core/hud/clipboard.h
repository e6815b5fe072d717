#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/group.h"

namespace quillbee::core {

// The departments, numbered like their diseases.
enum class BoardType { chickenpox = 1, allergycrush, digestive, bones, neuron };

struct PatientPhoto {
  std::string image;  // in "images/interface/icons/"
  Size size;
};

// The scoreboard's picture: the assistant's hand holding a sheet with the department, the patient's photo and
// a row for each step. It is placed by the bottom right corner of the whole.
class Clipboard : public Group {
 public:
  static constexpr int steps = 3;

  Clipboard(Group& parent, BoardType type, const std::optional<PatientPhoto>& photo);

  // Steps count from 1. A tick or a cross in the step's box, in place of any mark it had.
  Node& add_mark(int step, bool ok);
  void remove_mark(int step);
  // True for a tick, false for a cross.
  std::optional<bool> value(int step) const;

 private:
  struct Row {
    Point box_centre;
    Ref<Node> mark;
    bool ticked = false;
  };

  Node& add_part(std::string_view icon, Size size, Point top_left);

  std::array<Row, steps> rows_;
};

}  // namespace quillbee::core
