// Plays the menu, the reception, the lift and the locked door. A ward's test goes:
//
//   Player player;
//   const int stars = bring_patient(player, hub::Department::bones);
//   ... the three steps, each ending with `player.press_next()` ...
//   EXPECT_EQ(ride_down(player), stars + 1);
#pragma once

#include "hub/department.h"
#include "play/player.h"

namespace quillbee::tests {

// From the menu or the reception into the department's first step. Other patients are sent home, and a locked
// door is paid. Answers the stars that the player has on entering.
int bring_patient(Player& player, hub::Department department);
// From the lift to the reception; answers the stars there.
int ride_down(Player& player);
// From the menu or the reception into the cave, sending patients home until a call rings. Answers the stars.
int answer_call(Player& player);

// The moves that these are made of.

void press_start(Player& player);
// Waits for the bubble.
hub::Department read_bubble(Player& player);
void press_department(Player& player, hub::Department department);
// Out to the menu and in again, which brings another patient.
void send_patient_home(Player& player);
// From the menu or the reception, until the patient at the desk needs the department.
void await_patient(Player& player, hub::Department department);
// Takes the patient at the desk up, to the department's first step or to its locked door; answers which
// department it is.
hub::Department ride_up(Player& player);
bool at_locked_door(Player& player);
// Returns as soon as the stars are taken; the department follows by itself.
void pay_at_door(Player& player);
// Where the laptop is, while it rings.
std::optional<Point> ringing_laptop(Player& player);
// The number on the reception's counter.
int patient_counter(Player& player);

}  // namespace quillbee::tests
