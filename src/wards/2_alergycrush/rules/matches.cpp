/*
 * Finds the pieces to clear, after a swap or on the whole board. A Matcher is fed one piece at a
 * time, gathers lines and effects in a single Matches, and is spent once finish() has moved that
 * out. Cells are kept in a set, so overlapping lines count once.
 */
#include "wards/2_alergycrush/rules/matches.h"

#include <algorithm>
#include <cstdlib>

namespace quillbee::wards {
namespace {

constexpr Millis ripple_per_cell = 25ms;

class Matcher {
 public:
  explicit Matcher(const CandyTable& table, std::optional<Move> swap = {}) : table_(table), swap_(swap) {}

  // Marks what the piece completes.
  void get_connected_bubbles(Cell piece) {
    const std::vector<Cell> across = line_through(piece, one_right);
    const std::vector<Cell> down = line_through(piece, one_down);
    const bool special_swap = swapped(Flavour::special);
    found_.special_swap |= special_swap;
    // Five in line acts like a swapped special piece, and the early return keeps this piece from
    // adding a row or column blast.
    if (special_swap || across.size() >= 5 || down.size() >= 5) return mark_flavours(piece);

    const bool cross = across.size() >= 3 && down.size() >= 3;
    if (across.size() >= 3) found_.connected.insert(across.begin(), across.end());
    if (down.size() >= 3) found_.connected.insert(down.begin(), down.end());
    // Three across and three down through one piece blast both its row and its column; four in one
    // direction alone blast just that line.
    if (cross || across.size() == 4) {
      mark_where([piece](Cell cell) { return cell.row == piece.row; });
      found_.four_row = piece;
    }
    if (cross || down.size() == 4) {
      mark_where([piece](Cell cell) { return cell.col == piece.col; });
      found_.four_col = piece;
    }
    if (across.size() == 4) found_.debug_lines.emplace_back("2 > col conncted");
    if (cross) found_.debug_lines.emplace_back("corner bonus ");
  }

  Matches finish() {
    if (swap_) found_.started_candy = swap_->to;
    return std::move(found_);
  }

 private:
  // The piece and its unbroken run of equals on both sides.
  std::vector<Cell> line_through(Cell piece, Cell axis) const {
    std::vector<Cell> line{piece};
    for (const Cell step : {axis, -axis}) {
      // The edge has to be checked apart: at() answers `none` there, so a run of empty cells would
      // never end.
      for (Cell cell = piece + step; table_.contains(cell) && table_.at(cell) == table_.at(piece); cell = cell + step) {
        line.push_back(cell);
      }
    }
    return line;
  }

  bool swapped(Flavour flavour) const {
    return swap_ && (table_.at(swap_->from) == flavour || table_.at(swap_->to) == flavour);
  }

  // Takes the piece's flavour and both swapped ones off the whole board, which uses the swap up.
  void mark_flavours(Cell piece) {
    mark_where([&](Cell cell) { return table_.at(cell) == table_.at(piece) || swapped(table_.at(cell)); });
    found_.bonus = piece;
    found_.debug_lines.emplace_back("in special");
    // With the swap gone, the second piece of a special swap is judged by its own lines alone, and
    // finish() sets no started_candy, so everything pops at once.
    swap_.reset();
  }

  void mark_where(auto condition) {
    for (const Cell cell : table_.cells()) {
      if (condition(cell)) found_.connected.insert(cell);
    }
  }

  const CandyTable& table_;
  std::optional<Move> swap_;
  Matches found_;
};

}  // namespace

Millis Matches::pop_delay(Cell cell) const {
  if (!started_candy) return 0ms;
  const int rows_away = std::abs(cell.row - started_candy->row);
  // From a start at {3, 4}, {3, 6} waits 2 * 25 = 50 ms, and so does {1, 7}, since columns count
  // only within the starting row.
  return ripple_per_cell * (rows_away > 0 ? rows_away : std::abs(cell.col - started_candy->col));
}

Matches matches_of_swap(const CandyTable& table, Move swap) {
  Matcher matcher(table, swap);
  matcher.get_connected_bubbles(swap.to);
  matcher.get_connected_bubbles(swap.from);
  return matcher.finish();
}

Matches matches_of_whole_board(const CandyTable& table) {
  Matcher matcher(table);
  for (const Cell cell : table.cells()) matcher.get_connected_bubbles(cell);
  return matcher.finish();
}

}  // namespace quillbee::wards
