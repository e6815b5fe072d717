#pragma once

#include "engine/text.h"

namespace quillbee::wards {

// Counts the pieces caught in a row. It is only praise: the count changes nothing.
class ComboText : public Text {
 public:
  explicit ComboText(Group& parent);

  void count_catch();
  void end_combo();

 private:
  void fade_to(double goal);

  int combo_count_ = 0;
};

}  // namespace quillbee::wards
