/*
 * Plays the cave by tapping the left or the right side of the screen. Two opening leans start the
 * descent; then a loop picks the next spikes, leans to the side away from them and lets a quarter
 * of a second pass, until the wanted picture is seen.
 */
#include "play/cave_bot.h"

namespace quillbee::tests {

void rescue_children(Player& player) {
  start_descent(player);
  dodge_until(player, "victims/sad_");
}

void lean_left(Player& player) { player.tap({80, 240}); }

void lean_right(Player& player) { player.tap({240, 240}); }

void start_descent(Player& player) {
  lean_left(player);
  lean_right(player);
}

std::optional<NodeReport> spikes_ahead(Player& player) {
  const double helmet_top = player.wait_for("helmet").bounds.top;
  std::optional<NodeReport> nearest;
  for (const NodeReport& spikes : player.images("6_cave/spikes_")) {
    // y grows downwards, so this drops spikes wholly above the helmet and those still below the
    // screen.
    if (spikes.bounds.bottom < helmet_top || spikes.bounds.top > player.engine().screen.visible().bottom) continue;
    if (!nearest || spikes.position.y < nearest->position.y) nearest = spikes;
  }
  return nearest;
}

// Looks four times a second.
void dodge_until(Player& player, std::string_view picture) {
  // Ends without an error after 120 s, so the caller has to check the outcome.
  for (Millis played{}; played < 120s && !player.sees(picture); played += 250ms) {
    if (const auto spikes = spikes_ahead(player)) {
      (spikes->position.x > Screen::centre.x ? lean_left : lean_right)(player);
    }
    player.advance(250ms);
  }
}

}  // namespace quillbee::tests
