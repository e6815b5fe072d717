#pragma once

#include "play/player.h"

namespace quillbee::tests {

void scan_bones(Player& player);
void catch_bones(Player& player);
void feed_calcium(Player& player);

// The moves that these are made of.

Point scanner_button(Player& player);
// Holds the box open, and lets go while a bomb passes it; asks once a second whether that is enough.
void catch_bones_until(Player& player, const std::function<bool()>& enough);

}  // namespace quillbee::tests
