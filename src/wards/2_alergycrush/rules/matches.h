#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "wards/2_alergycrush/rules/candy_table.h"

namespace quillbee::wards {

// What one look at a full board finds to clear. Where several pieces call for an effect, the last one has it.
struct Matches {
  std::set<Cell> connected;
  std::optional<Cell> bonus;          // lightning runs from here to every piece
  std::optional<Cell> four_row;       // its whole row is blasted
  std::optional<Cell> four_col;       // its whole column is blasted
  std::optional<Cell> started_candy;  // the pops ripple outwards from here; without it they come all at once
  bool special_swap = false;
  std::vector<std::string_view> debug_lines;

  bool empty() const { return connected.empty(); }
  Millis pop_delay(Cell cell) const;
};

// For a table in which the two pieces have already changed places. Empty when the swap is illegal.
Matches matches_of_swap(const CandyTable& table, Move swap);
Matches matches_of_whole_board(const CandyTable& table);

}  // namespace quillbee::wards
