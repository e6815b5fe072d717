/*
 * Splits the usable width into four columns on an upright screen, otherwise six, and derives the
 * icons' scale and positions.
 */
#include "services/crosspromo/grid_layout.h"

#include <algorithm>

namespace quillbee::services {
namespace {

constexpr double column_gap = 15;
constexpr double row_gap = 10;
constexpr double padding = 10;
constexpr double heading_height = 60;

}  // namespace

GridLayout::GridLayout(Size visible, double usable_width)
    : columns_(visible.height > visible.width ? 4 : 6), side_margin_((visible.width - usable_width) / 2) {
  // With 320 by 480, all usable, a cell is 300 / 4 - 15 = 60 wide, and the scale 0.625.
  const double cell_width = (usable_width - 2 * padding) / columns_ - column_gap;
  const double fit = cell_width / icon_size.width;
  // Icons are never enlarged; on wide screens only the step grows.
  icon_scale_ = std::min(1.0, fit);
  step_ = {cell_width + column_gap, icon_size.height * fit + row_gap};
}

Point GridLayout::cell_centre(int index) const {
  const int column = index % columns_;
  const int row = index / columns_;
  return {side_margin_ + padding + (column + 0.5) * step_.width, heading_height + (row + 0.5) * step_.height};
}

}  // namespace quillbee::services
