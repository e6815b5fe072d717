#pragma once

#include "play/player.h"
#include "wards/2_alergycrush/rules/candy_table.h"

namespace quillbee::tests {

void start_respirator(Player& player);
void crush_allergens(Player& player);
void give_pills(Player& player);

// The moves that these are made of.

// Where the cup of the breathing mask is.
Point mask_cup(const Player& player);
// Only pieces that lie still in a cell are seen.
wards::CandyTable read_board(const Player& player);
// From top to bottom.
std::vector<wards::Flavour> read_chart(const Player& player);
void swap_pieces(Player& player, wards::Move swap);
// Scrolls the shelf to and fro until such a picture is well within the screen, and answers where.
Point browse_shelf(Player& player, std::string_view picture);
// Taps the bottle, waits for its pill to rise and answers where that is.
Point open_bottle(Player& player, Point bottle);

}  // namespace quillbee::tests
