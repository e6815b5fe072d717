// Boards are written row by row: digits are flavours, 7 the special piece and "." an empty cell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/tools/strings.h"
#include "wards/2_alergycrush/rules/candy_supply.h"
#include "wards/2_alergycrush/rules/hint_scan.h"

namespace quillbee::wards {

// Stands outside the unnamed namespace, where argument-dependent lookup from GoogleTest would not
// find it.
void PrintTo(Cell cell, std::ostream* out) { *out << "row " << cell.row << " col " << cell.col; }

namespace {

using testing::ElementsAre;

// The first row sets the width, so a shorter row throws. A digit is the numeric value of its
// flavour, and a dot leaves the cell as a new table has it.
CandyTable board(std::string_view text) {
  const std::vector<std::string> rows = core::split(text);
  CandyTable table(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
  for (const Cell cell : table.cells()) {
    const char sign = rows.at(cell.row).at(cell.col);
    if (sign != '.') table.set(cell, static_cast<Flavour>(sign - '0'));
  }
  return table;
}

// The inverse of `board`, with the cleared cells shown as dots. It works on a copy, and it depends
// on `cells()` going row by row, since a space is put before column 0 of each row but the first.
std::string written(CandyTable table, const Matches& cleared = {}) {
  for (const Cell cell : cleared.connected) table.set(cell, Flavour::none);
  std::string text;
  for (const Cell cell : table.cells()) {
    if (cell.col == 0 && cell.row > 0) text += ' ';
    text += std::string_view(".1234567").at(static_cast<size_t>(table.at(cell)));
  }
  return text;
}

// The slow, plain answer that the hint scan is measured against: tries each swap of neighbours.
// Steps to the right and down reach every pair once, and a swap that clears nothing is undone
// before the next.
bool has_legal_swap(CandyTable table) {
  for (const Cell cell : table.cells()) {
    for (const Cell step : {one_right, one_down}) {
      if (!table.contains(cell + step)) continue;
      table.exchange({cell, cell + step});
      if (!matches_of_swap(table, {cell, cell + step}).empty()) return true;
      table.exchange({cell, cell + step});
    }
  }
  return false;
}

TEST(MatchRules, ASwapClearsWhatItsShapeEarns) {
  struct Case {
    std::string_view name;
    std::string_view before;
    Move swap;
    std::string_view after;
    std::optional<Cell> bonus, four_row, four_col;
  };
  const Move down{{0, 2}, {1, 2}};
  const Cell there = down.to;
  // The optionals at the end are `bonus`, `four_row` and `four_col`; those left out stay empty. In
  // "three", the swap turns the second row into 11156 and its three 1s go. A four or a corner
  // takes its whole line: in "four in a column" the 2s fill rows 0 to 3, yet the 5 in row 4 goes
  // as well.
  const std::vector<Case> cases{
      {"no line", "23145 14256", down, "23245 14156"},
      {"equal pieces", "23145 41156", down, "23145 41156"},
      {"three", "23145 11456", down, "23445 ...56"},
      {"three by the piece that gives way", "44125 23456", down, "...25 23156"},
      {"four in a row, special piece and all", "23145 11417", down, "23445 .....", {}, there},
      {"four in a column", "23 21 12 24 56", {{2, 1}, {2, 0}}, ".3 .1 .1 .4 .6", {}, {}, Cell{2, 0}},
      {"a corner", "2314 1145 3412 5613", down, "23.4 .... 34.2 56.3", {}, there, there},
      {"five takes both swapped flavours", "23145 11411 45126", down, "23..5 ..... .5.26", there},
      {"the special piece dragged", "2375 1434 3536", down, "2..5 14.4 .5.6", there},
      {"the special piece dragged onto", "2135 1474 3536", down, "21.5 14.4 .5.6", there},
      {"the special piece makes way for five", "33733 14345", down, "..... 14.45", down.from},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    CandyTable table = board(each.before);
    // The rules look at the board as it is after the swap, so the exchange has to come first.
    table.exchange(each.swap);
    const Matches matches = matches_of_swap(table, each.swap);
    EXPECT_EQ(written(table, matches), each.after);
    EXPECT_EQ(matches.bonus, each.bonus);
    EXPECT_EQ(matches.four_row, each.four_row);
    EXPECT_EQ(matches.four_col, each.four_col);
    // The expectation hangs on the wording of the case's name, so renaming a case can change what
    // is tested.
    EXPECT_EQ(matches.special_swap, each.name.starts_with("the special"));
  }
}

// Both fours take their whole rows, including the 2 and the 5 that are not part of them, and
// `four_row` names the last cell of the last four. A five also takes the 1 in the other row but
// leaves the special piece.
TEST(MatchRules, TheWholeBoardCheckClearsEveryLineAndBlastsAtTheLast) {
  const CandyTable two_fours = board("11112 34563 52222");
  const Matches rows = matches_of_whole_board(two_fours);
  EXPECT_EQ(written(two_fours, rows), "..... 34563 .....");
  EXPECT_EQ(rows.four_row, (Cell{2, 4}));

  const CandyTable five = board("11111 23172");
  EXPECT_EQ(written(five, matches_of_whole_board(five)), "..... 23.72");
}

TEST(MatchRules, OnlyPlainSwapsRippleFromTheDraggedPiece) {
  const Move swap{{0, 2}, {1, 2}};
  // These boards are written as they stand after the swap. The delay is 25 ms for each cell of
  // distance from where the dragged piece landed: two columns make 50 ms, one row makes 25 ms.
  const Matches corner = matches_of_swap(board("2344 1115 3412 5613"), swap);
  EXPECT_EQ(corner.pop_delay({1, 2}), 0ms);
  EXPECT_EQ(corner.pop_delay({1, 0}), 50ms);
  EXPECT_EQ(corner.pop_delay({0, 0}), 25ms);  // in other rows the column does not count

  // A five and a check of the whole board pop everywhere at once.
  EXPECT_EQ(matches_of_swap(board("23445 11111"), swap).pop_delay({1, 0}), 0ms);
  EXPECT_EQ(matches_of_whole_board(board("2344 1115")).pop_delay({1, 0}), 0ms);
}

TEST(CandyTable, PiecesFallInOrderAndTheGapsAreListedFromTheLowerLeft) {
  CandyTable table = board("1.4 .25 3.6 ..1");
  // Columns go from left to right, and within one the lowest piece moves first: the 3 leaves row 2
  // before the 1 lands there.
  EXPECT_THAT(table.apply_gravity(), ElementsAre(Move{{2, 0}, {3, 0}}, Move{{0, 0}, {2, 0}}, Move{{1, 1}, {3, 1}}));
  EXPECT_EQ(written(table), "..4 ..5 1.6 321");
  EXPECT_THAT(table.empty_cells(), ElementsAre(Cell{1, 0}, Cell{0, 0}, Cell{2, 1}, Cell{1, 1}, Cell{0, 1}));
}

TEST(CandyTable, ANewBoardIsFullOfAllergensWithNoLineInAColumn) {
  Random random;
  for (int deal = 0; deal < 300; ++deal) {
    const CandyTable table = generate_candy(random);
    ASSERT_FALSE(table.holds(Flavour::none) || table.holds(Flavour::special));
    for (const Cell cell : table.cells()) {
      // For the bottom rows this looks below the board, so `at` has to answer there with something
      // that no dealt piece equals.
      const Cell below = cell + one_down;
      ASSERT_FALSE(table.at(cell) == table.at(below) && table.at(cell) == table.at(below + one_down)) << written(table);
    }
  }
}

TEST(HintScan, NamesThePairThatStaysAndThenThePieceToMove) {
  // The 1 in the second row moves up beside the pair and completes the three.
  EXPECT_THAT(check_for_hints(board("1121 3415")), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 2}));
  // The pair may also have a gap, which the piece fills from the side.
  EXPECT_THAT(check_for_hints(board("21 13 41")), ElementsAre(Cell{0, 1}, Cell{2, 1}, Cell{1, 0}));
  // The first column is searched before the second row.
  EXPECT_THAT(check_for_hints(board("3456 1226 1532 4163")), ElementsAre(Cell{1, 0}, Cell{2, 0}, Cell{3, 1}));
  // The special piece on this board gives no hint.
  EXPECT_THAT(check_for_hints(board("123 475")), testing::IsEmpty());
}

TEST(HintScan, CallsABoardStuckExactlyWhenNoSwapIsLegal) {
  Random random;
  int stuck_boards = 0;
  for (int deal = 0; deal < 1500; ++deal) {
    CandyTable table(4, 5);
    for (const Cell cell : table.cells()) table.set(cell, random.pick(allergens));
    if (deal % 20 == 0) table.set({1, 1}, Flavour::special);
    // Boards that already hold a line are left out, so the comparison covers settled boards.
    if (!matches_of_whole_board(table).empty()) continue;
    ASSERT_EQ(is_stuck(table), !has_legal_swap(table)) << written(table);
    stuck_boards += is_stuck(table) ? 1 : 0;
  }
  // Makes sure that the agreement was tested on stuck boards too, and not just on those with a
  // move left.
  EXPECT_GT(stuck_boards, 50);
}

class Supply : public testing::Test {
 protected:
  // Enough refills for an even chance to come up for certain.
  int specials_in_refills() {
    int specials = 0;
    for (int refill = 0; refill < 40; ++refill) {
      CandyTable table = board("1.. 2.. 34.");
      EXPECT_EQ(supply.fill_in_missing_pieces(table).size(), 5);
      EXPECT_FALSE(table.holds(Flavour::none));
      // The special piece may come only in the first gap, counted from the lower left: column 1 is
      // the first with gaps, and its lowest is in row 1.
      EXPECT_EQ(table.holds(Flavour::special), table.at({1, 1}) == Flavour::special);
      specials += table.holds(Flavour::special) ? 1 : 0;
    }
    return specials;
  }
  void swap(int times) {
    for (int done = 0; done < times; ++done) supply.count_legal_swap({});
  }

  // Comes before the supply, which is built from it.
  Random random;
  CandySupply supply{random};
};

TEST_F(Supply, GivesASpecialPieceAfterFiveSwapsAndThenEveryEightOnceItIsUsed) {
  swap(4);
  EXPECT_EQ(specials_in_refills(), 0);
  swap(1);
  // Forty refills give exactly one: the next has to wait until this one is used.
  EXPECT_EQ(specials_in_refills(), 1);

  // Using the special piece is itself the first of the eight swaps, so six more are not enough and
  // the seventh is.
  supply.count_legal_swap({.special_swap = true});
  swap(6);
  EXPECT_EQ(specials_in_refills(), 0);
  swap(1);
  EXPECT_EQ(specials_in_refills(), 1);

  // The second special piece has not been used, so even twenty more swaps earn no other.
  swap(20);
  EXPECT_EQ(specials_in_refills(), 0);
}

}  // namespace
}  // namespace quillbee::wards
