#pragma once

#include <compare>
#include <vector>

#include "engine/random.h"
#include "wards/2_alergycrush/rules/flavour.h"

namespace quillbee::wards {

// Counted from 0 at the top left, and ordered as one reads. Also a step from one cell to another.
struct Cell {
  int row = 0;
  int col = 0;

  constexpr Cell operator+(Cell step) const { return {row + step.row, col + step.col}; }
  constexpr Cell operator-() const { return {-row, -col}; }
  constexpr auto operator<=>(const Cell&) const = default;
};

inline constexpr Cell one_right{0, 1};
inline constexpr Cell one_down{1, 0};

// The way of a piece that is dragged, or that falls.
struct Move {
  Cell from;
  Cell to;

  constexpr bool operator==(const Move&) const = default;
};

// Which piece is in which cell.
class CandyTable {
 public:
  // All empty.
  CandyTable(int rows, int cols) : rows_(rows), cols_(cols), flavours_(static_cast<size_t>(rows) * cols) {}

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  bool contains(Cell cell) const { return cell.row >= 0 && cell.row < rows_ && cell.col >= 0 && cell.col < cols_; }
  // In reading order.
  std::vector<Cell> cells() const;

  // `none` beyond the edge.
  Flavour at(Cell cell) const { return contains(cell) ? flavours_[index(cell)] : Flavour::none; }
  void set(Cell cell, Flavour flavour) { flavours_.at(index(cell)) = flavour; }
  void exchange(Move move);
  bool holds(Flavour flavour) const;

  // Lets every piece drop onto the one below it, and answers those that moved.
  std::vector<Move> apply_gravity();
  // Column by column from the left, each from the bottom up.
  std::vector<Cell> empty_cells() const;

  bool operator==(const CandyTable&) const = default;

 private:
  int index(Cell cell) const { return cell.row * cols_ + cell.col; }

  int rows_;
  int cols_;
  std::vector<Flavour> flavours_;
};

inline constexpr int board_rows = 7;
inline constexpr int board_cols = 8;

// A full board of allergens. No column holds a line of three; a row now and then does.
CandyTable generate_candy(Random& random);

}  // namespace quillbee::wards
