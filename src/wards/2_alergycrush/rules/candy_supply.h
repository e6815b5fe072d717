#pragma once

#include <vector>

#include "wards/2_alergycrush/rules/matches.h"

namespace quillbee::wards {

// Refills the board, and now and then rewards the player's swaps with the special piece.
class CandySupply {
 public:
  explicit CandySupply(Random& random) : random_(random) {}

  void count_legal_swap(const Matches& matches);
  // Answers the cells that it has filled.
  std::vector<Cell> fill_in_missing_pieces(CandyTable& table);

  int moves_done() const { return moves_done_; }

 private:
  Random& random_;
  int moves_done_ = 0;
  bool bonus_given_ = false;  // until that piece is swapped: one lost to a blast is the visit's last
};

}  // namespace quillbee::wards
