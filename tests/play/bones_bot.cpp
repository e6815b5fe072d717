/*
 * Plays the three steps of the bone ward by touch: starting the scanner, catching bones in the box
 * and feeding. Catching is a loop that watches the bombs on the screen and holds or lifts the
 * finger accordingly, until the caller's condition is met or 180 seconds have been played.
 */
#include "play/bones_bot.h"

#include <algorithm>

#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

// The zone reaches from 50 above the box's upper edge to 60 below it, so the finger lifts before a
// bomb arrives.
bool bomb_at_box(const Player& player, const Rect& box) {
  return std::ranges::any_of(player.images("4_bones/bomb"), [&](const NodeReport& bomb) {
    return bomb.position.y > box.top - 50 && bomb.position.y < box.top + 60;
  });
}

}  // namespace

void scan_bones(Player& player) { player.tap(scanner_button(player)); }

void catch_bones(Player& player) {
  catch_bones_until(player, [&] { return next_is_offered(player); });
}

void catch_bones_until(Player& player, const std::function<bool()>& enough) {
  const Rect box = player.wait_for("4_bones/box.png").bounds;
  bool holding = false;
  for (Millis played{}; played < 180s && !enough();) {
    for (const Millis look_up = played + 1s; played < look_up; played += 50ms) {
      // True in the two cases that need a change: held with a bomb near, or not held with none
      // near.
      if (holding == bomb_at_box(player, box)) {
        holding = !holding;
        player.touch(holding ? TouchPhase::began : TouchPhase::ended, Screen::centre);
      }
      player.advance(50ms);
    }
  }
  // Leaves no finger down for whatever touches next.
  if (holding) player.touch(TouchPhase::ended, Screen::centre);
}

void feed_calcium(Player& player) { carry_from_shelf(player, "food_broccoli", Screen::centre); }

Point scanner_button(Player& player) { return player.wait_for("scanner_button.png").position + Point{82, 12}; }

}  // namespace quillbee::tests
