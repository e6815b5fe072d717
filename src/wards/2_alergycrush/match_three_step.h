#pragma once

#include <vector>

#include "wards/2_alergycrush/candy_pieces.h"
#include "wards/2_alergycrush/chartboard.h"
#include "wards/2_alergycrush/crush_effects.h"
#include "wards/2_alergycrush/rules/candy_supply.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Allergy, step 2: swap pieces into lines until enough of each allergen on the chart are cleared. The board
// takes touches only while it is at rest, and can be played on after the win.
class MatchThreeStep : public Step {
 public:
  MatchThreeStep(Group& parent, hub::Context& hub);

 private:
  void add_checkerboard();
  Chartboard& add_chartboard();
  void spawn_candy();

  // The player's move.
  void wait_for_swap();
  void candy_touch(Cell cell, const TouchEvent& touch);
  void drag_candy(Cell cell, Point travel);
  void try_swap(Move swap);
  void exchange(Move swap, Callback on_redrawn);

  // The cascade: each of these leads to the next, round and round until nothing is left to clear.
  void make_connected_invisible(Matches matches);
  void items_fall();
  void fill_in_missing_pieces();
  void check_whole_board_for_connected();

  void count_cleared(Flavour flavour);
  void normal_blowup(Cell cell);

  Chartboard& chartboard_;
  CandyTable candy_table_{board_rows, board_cols};
  CandySupply supply_{engine().random};
  CandyPieces pieces_{layers_.front, sounds_};
  CrushEffects effects_{layers_.front, layers_.tools, sounds_, log_};
  Matches clearing_;  // that is popping now
  std::vector<Cell> hint_table_;
  bool moved_ = false;  // the finger is far enough from where it came down for a swap
  int draw_timer_id_ = 0;
};

}  // namespace quillbee::wards
