#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/sounds.h"
#include "engine/group.h"
#include "wards/2_alergycrush/rules/candy_table.h"

namespace quillbee::wards {

inline constexpr double cell_pitch = 40;

// In content coordinates.
constexpr Point cell_centre(Cell cell) { return {20 + cell_pitch * cell.col, 150 + cell_pitch * cell.row}; }

// The pieces on the screen, and how they move. They never change cells: after each change of the table they
// are all drawn anew, and whatever the old ones were doing ends with them.
class CandyPieces {
 public:
  using TouchListener = std::function<void(Cell, const TouchEvent&)>;

  CandyPieces(Group& layer, core::Sounds& sounds) : layer_(layer), sounds_(sounds) {}

  // The new pieces take no touches.
  void draw_candy(const CandyTable& table);
  Node& at(Cell cell) const { return *pieces_.at(cell); }

  void add_candy_touch(const TouchListener& listener);
  void remove_candy_touch();

  // The two pieces slide to each other's places.
  void slide(Move swap, Callback on_arrival);
  // These two bring pieces that are already drawn in their new cells there from above.
  void fall(const std::vector<Move>& falls);
  void drop_in(const std::vector<Cell>& cells);
  // Shrinks the piece and hides it.
  void shrink_away(Cell cell, Callback on_gone) const;

  // After a second the pieces pulse one after the other, again and again.
  void bounce_hint(const std::vector<Cell>& cells);
  void stop_hint();

 private:
  Node& add_special_piece(Cell cell, Point scale);

  Group& layer_;
  core::Sounds& sounds_;
  std::map<Cell, Node*> pieces_;
  std::optional<Cell> special_cell_;
  std::vector<Cell> hinted_;
  Playback fall_handle_;
};

}  // namespace quillbee::wards
