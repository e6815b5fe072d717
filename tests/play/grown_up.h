// Someone who is handed the device in whatever state, and puts things right by touch alone.
#pragma once

#include "play/player.h"

namespace quillbee::tests {

// Whether an alert, an ad or a dialog is in the way of the scene.
bool is_covered(Player& player);
// Closes all of those.
void uncover(Player& player);
// Returns in the reception, with nothing over it.
void reach_reception(Player& player);

}  // namespace quillbee::tests
