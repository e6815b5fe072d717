#pragma once

#include "play/player.h"

namespace quillbee::tests {

void take_temperature(Player& player);
void punch_germs(Player& player);
void put_on_gloves(Player& player);

// The moves that these are made of.

// The circle that a germ is standing on.
std::optional<Point> occupied_circle(const Player& player);
// Where the patient's palms are, the one on the left first; waits until the arms are up.
std::array<Point, 2> raised_hands(Player& player);
// Pulls a glove of the colour up from the shelf, lets it go at the point and waits until it has come to rest.
void carry_glove(Player& player, std::string_view colour, Point to);

}  // namespace quillbee::tests
