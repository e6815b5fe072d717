#pragma once

#include "play/player.h"

namespace quillbee::tests {

void rescue_children(Player& player);

// The moves that this is made of.

void lean_left(Player& player);
void lean_right(Player& player);
// Left, then right.
void start_descent(Player& player);
// The next spikes that the rescuer has to pass, if any are in sight.
std::optional<NodeReport> spikes_ahead(Player& player);
// Leans away from all spikes until the picture is seen.
void dodge_until(Player& player, std::string_view picture);

}  // namespace quillbee::tests
