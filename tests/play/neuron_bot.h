#pragma once

#include "play/player.h"

namespace quillbee::tests {

void scan_brain(Player& player);
void pass_signal(Player& player);
void feed_nuts(Player& player);

// The moves that these are made of.

enum class Electrode { left, right };
// Where its pad is on the screen.
Point pad_of(Player& player, Electrode electrode);
void carry_electrode(Player& player, Electrode electrode, Point to);

// How far the neuron's hand is from the dot that waits for the signal; nothing while there is no such dot.
std::optional<double> hand_to_dot(Player& player);
// Waits until the hand is over the dot, and taps.
void tap_in_time(Player& player);

}  // namespace quillbee::tests
