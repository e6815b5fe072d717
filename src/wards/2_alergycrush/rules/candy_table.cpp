/*
 * Builds the starting board and moves pieces about in it. generate_candy() deals shuffled rows,
 * then alternates a row pass and a column pass until the columns need no change. apply_gravity()
 * closes the gaps below the pieces, and empty_cells() lists the cells that hold nothing.
 */
#include "wards/2_alergycrush/rules/candy_table.h"

#include <algorithm>

#include "core/tools/chance.h"

namespace quillbee::wards {
namespace {

// Walks a row or a column, and parts the second pair of equal neighbours in it. False when there is none.
bool part_second_pair(CandyTable& table, Cell start, Cell step, Random& random) {
  int pairs = 0;
  for (Cell cell = start; table.contains(cell + step); cell = cell + step) {
    const Flavour next = table.at(cell + step);
    // A line of three counts as two pairs, so parting the second one breaks the line at its middle
    // piece.
    if (table.at(cell) != next || ++pairs < 2) continue;
    while (table.at(cell) == next) table.set(cell, random.pick(allergens));
    return true;
  }
  return false;
}

void check_row_for_connected(CandyTable& table, Random& random) {
  for (int row = 0; row < table.rows(); ++row) part_second_pair(table, {row, 0}, one_right, random);
}

// Stops at its first change, which may have spoilt a row, and then answers true.
bool check_col_for_connected(CandyTable& table, Random& random) {
  for (int col = 0; col < table.cols(); ++col) {
    if (part_second_pair(table, {0, col}, one_down, random)) return true;
  }
  return false;
}

}  // namespace

std::vector<Cell> CandyTable::cells() const {
  std::vector<Cell> all;
  all.reserve(flavours_.size());
  for (int row = 0; row < rows_; ++row) {
    for (int col = 0; col < cols_; ++col) all.push_back({row, col});
  }
  return all;
}

void CandyTable::exchange(Move move) { std::swap(flavours_.at(index(move.from)), flavours_.at(index(move.to))); }

bool CandyTable::holds(Flavour flavour) const { return std::ranges::find(flavours_, flavour) != flavours_.end(); }

std::vector<Move> CandyTable::apply_gravity() {
  std::vector<Move> falls;
  for (int col = 0; col < cols_; ++col) {
    int landing_row = rows_ - 1;
    for (int row = rows_ - 1; row >= 0; --row) {
      if (at({row, col}) == Flavour::none) continue;
      // The landing cell is empty whenever it isn't the piece's own, so the exchange is a plain
      // fall. With gaps at rows 6 and 4, the pieces at 5, 3 and 2 land on 6, 5 and 4.
      if (row != landing_row) exchange(falls.emplace_back(Move{{row, col}, {landing_row, col}}));
      --landing_row;
    }
  }
  return falls;
}

std::vector<Cell> CandyTable::empty_cells() const {
  std::vector<Cell> empty;
  for (int col = 0; col < cols_; ++col) {
    for (int row = rows_ - 1; row >= 0; --row) {
      if (at({row, col}) == Flavour::none) empty.push_back({row, col});
    }
  }
  return empty;
}

CandyTable generate_candy(Random& random) {
  CandyTable table(board_rows, board_cols);
  for (int row = 0; row < board_rows; ++row) {
    std::array<Flavour, board_cols> flavours{};
    // Eight columns take six allergens in turn, so strawberry and almond come twice and the others
    // once: no freshly dealt row can hold three alike.
    for (int col = 0; col < board_cols; ++col) flavours.at(col) = allergens.at((col + 1) % allergens.size());
    core::shuffle_array(random, flavours);
    for (int col = 0; col < board_cols; ++col) table.set({row, col}, flavours.at(col));
  }
  do {
    check_row_for_connected(table, random);
  } while (check_col_for_connected(table, random));
  return table;
}

}  // namespace quillbee::wards
