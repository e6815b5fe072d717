#pragma once

#include <vector>

#include "wards/2_alergycrush/rules/candy_table.h"

namespace quillbee::wards {

// The first three pieces that one swap would line up: the two that stay, then the one to move. Empty when no
// swap makes a line.
std::vector<Cell> check_for_hints(const CandyTable& table);

// Whether no swap at all is legal. The special piece can always be swapped.
bool is_stuck(const CandyTable& table);

}  // namespace quillbee::wards
