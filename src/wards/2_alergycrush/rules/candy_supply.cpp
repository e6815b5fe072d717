/*
 * Refills the board with random flavours and now and then slips in a special piece, paced by the
 * legal swaps counted since the last one.
 */
#include "wards/2_alergycrush/rules/candy_supply.h"

namespace quillbee::wards {
namespace {

constexpr int swaps_for_first_special = 5;
constexpr int swaps_between_specials = 8;

}  // namespace

void CandySupply::count_legal_swap(const Matches& matches) {
  ++moves_done_;
  if (matches.special_swap) bonus_given_ = false;
}

std::vector<Cell> CandySupply::fill_in_missing_pieces(CandyTable& table) {
  // Once due, each refill has an even chance, provided the previous special has been swapped.
  const bool special_due = moves_done_ >= swaps_for_first_special && !bonus_given_ && random_.between(1, 2) == 1;
  std::vector<Cell> missing_pieces = table.empty_cells();
  for (const Cell cell : missing_pieces) table.set(cell, random_.pick(allergens));
  if (special_due && !missing_pieces.empty()) {
    table.set(missing_pieces.front(), Flavour::special);
    bonus_given_ = true;
    // Restarts at 5 - 8 = -3, so eight more legal swaps are needed.
    moves_done_ = swaps_for_first_special - swaps_between_specials;
  }
  return missing_pieces;
}

}  // namespace quillbee::wards
