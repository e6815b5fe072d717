#pragma once

#include "engine/geometry.h"

namespace quillbee::services {

// Where the games go, in the scroll view's content.
class GridLayout {
 public:
  static constexpr Size icon_size{96, 130};

  // The grid takes `usable_width` in the middle of the visible screen.
  GridLayout(Size visible, double usable_width);

  int columns() const { return columns_; }
  // What is left free on either side of the usable width.
  double side_margin() const { return side_margin_; }
  double icon_scale() const { return icon_scale_; }
  // Counted from 0, row by row.
  Point cell_centre(int index) const;
  Point middle_of_first_row() const { return (cell_centre(0) + cell_centre(columns_ - 1)) / 2; }

 private:
  int columns_;
  double side_margin_;
  double icon_scale_;
  Size step_;
};

}  // namespace quillbee::services
