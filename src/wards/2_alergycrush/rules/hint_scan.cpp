/*
 * Looks for a swap that would line up three equal pieces. check_for_hints() lays the pattern
 * groups on one cell after another, and hint_at() tests the pair first and then the possible
 * thirds, stopping at the first hit. is_stuck() builds on that search.
 */
#include "wards/2_alergycrush/rules/hint_scan.h"

#include <algorithm>
#include <span>

namespace quillbee::wards {
namespace {

// Two equal pieces, and the places from which a third could join them; all as steps from the first piece.
struct PatternGroup {
  Cell second;
  std::span<const Cell> thirds;
};

// {0, -2} lies in the row itself: that piece moves one right to {0, -1}, next to the pair, while
// the one at {-1, -1} drops down to it.
constexpr std::array<Cell, 6> beside_row_pair{{{-1, -1}, {1, -1}, {-1, 2}, {1, 2}, {0, 3}, {0, -2}}};
constexpr std::array<Cell, 2> beside_row_gap{{{-1, 1}, {1, 1}}};
constexpr std::array<Cell, 6> beside_column_pair{{{-2, 0}, {3, 0}, {-1, 1}, {2, 1}, {2, -1}, {-1, -1}}};
constexpr std::array<Cell, 2> beside_column_gap{{{1, -1}, {1, 1}}};

constexpr std::array<PatternGroup, 4> pattern_groups{
    {{{0, 1}, beside_row_pair}, {{0, 2}, beside_row_gap}, {{1, 0}, beside_column_pair}, {{2, 0}, beside_column_gap}}};

std::vector<Cell> hint_at(const CandyTable& table, Cell first, const PatternGroup& group) {
  const Flavour flavour = table.at(first);
  if (flavour == Flavour::none || table.at(first + group.second) != flavour) return {};
  for (const Cell third : group.thirds) {
    if (table.at(first + third) == flavour) return {first, first + group.second, first + third};
  }
  return {};
}

}  // namespace

// Row n and column n are searched side by side.
std::vector<Cell> check_for_hints(const CandyTable& table) {
  // On a board of 7 by 8 this searches a square of 8 by 8; cells beyond the edge read as `none`,
  // which hint_at() turns down.
  const int extent = std::max(table.rows(), table.cols());
  for (int line = 0; line < extent; ++line) {
    for (int along = 0; along < extent; ++along) {
      for (const PatternGroup& group : pattern_groups) {
        const Cell first = group.second.row == 0 ? Cell{line, along} : Cell{along, line};
        if (std::vector<Cell> hint = hint_at(table, first, group); !hint.empty()) return hint;
      }
    }
  }
  return {};
}

bool is_stuck(const CandyTable& table) { return !table.holds(Flavour::special) && check_for_hints(table).empty(); }

}  // namespace quillbee::wards
