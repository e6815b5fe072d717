#pragma once

#include <vector>

#include "play/player.h"

namespace quillbee::tests {

void scan_tummy(Player& player);
void feed_monsters(Player& player);
void give_syrup(Player& player);

// The moves that these are made of.

// Takes the scanner and slides its head onto the tummy; answers where the finger is, which stays down.
Point hold_scanner_on_tummy(Player& player);

// Waits for a pill that lies ready to be thrown; nothing when the game is won instead.
std::optional<NodeReport> next_pill(Player& player);
std::vector<NodeReport> monsters(const Player& player);
bool belongs_to(const NodeReport& pill, const NodeReport& monster);
// Flicks the pill at whichever of the monsters it can come nearest to.
void flick_at(Player& player, const NodeReport& pill, const std::vector<NodeReport>& targets);

}  // namespace quillbee::tests
