/*
 * Plays the three steps of the chickenpox ward: the thermometer is dragged to the head, germs are
 * tapped while they stand on a circle, and a glove is carried to either hand. Positions are read
 * from the pictures on screen at the time of the move.
 */
#include "play/chickenpox_bot.h"

#include <fmt/format.h>

#include "play/ward_bots.h"

namespace quillbee::tests {

std::optional<Point> occupied_circle(const Player& player) {
  const std::vector<NodeReport> circles = player.images("1_chickenpox/circle_");
  for (const NodeReport& germ : player.images("germ_shadow")) {
    for (const NodeReport& circle : circles) {
      // Answers the circle's own position, not the germ's, so the tap lands on the circle.
      if (circle.bounds.contains(germ.position)) return circle.position;
    }
  }
  return {};
}

void take_temperature(Player& player) {
  player.drag_picture("thermometer_termo", player.wait_for("head_1").bounds.centre());
}

// Looks five times a second, which is all that a child manages.
void punch_germs(Player& player) {
  for (Millis played{}; played < 120s && !next_is_offered(player); played += 200ms) {
    if (const auto circle = occupied_circle(player)) player.tap(*circle);
    player.advance(200ms);
  }
}

void put_on_gloves(Player& player) {
  const auto [left, right] = raised_hands(player);
  carry_glove(player, "blue", left);
  carry_glove(player, "orange", right);
}

std::array<Point, 2> raised_hands(Player& player) {
  player.advance(1100ms);
  const std::vector<NodeReport> arms = player.images("1_chickenpox/arm");
  // The palm is taken to be halfway across the arm's picture and 30% down from its top.
  const auto palm = [](const NodeReport& arm) { return arm.bounds.point_at({0.5, 0.3}); };
  return {palm(arms.at(0)), palm(arms.at(1))};
}

void carry_glove(Player& player, std::string_view colour, Point to) {
  pull_from_shelf(player, fmt::format("gloves_menu_{}", colour), to);
  // Pulling leaves the finger down, so the glove is let go here.
  player.touch(TouchPhase::ended, to);
  player.advance(1100ms);
}

}  // namespace quillbee::tests
