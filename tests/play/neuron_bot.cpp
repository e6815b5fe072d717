/*
 * Plays the neuron ward's three steps the way a child would, by dragging and tapping at what the
 * screen shows. Electrodes are found by their pictures and carried by their pads. The spinning
 * hand is watched until it is near the waiting dot, then the screen is tapped. The waits at the
 * start of a step let it settle before the first touch.
 */
#include "play/neuron_bot.h"

#include <algorithm>

#include "play/ward_bots.h"

namespace quillbee::tests {
namespace {

// The dot may have drifted off the screen; its glow still shows where it is.
std::optional<Point> waiting_dot(Player& player) {
  // The last dot in drawing order is the one to reach; once it is blue, none is waiting.
  const std::vector<NodeReport> dots = player.images("5_neuron/centre_");
  if (dots.empty() || dots.back().image->ends_with("blue.png")) return {};
  return dots.back().position;
}

}  // namespace

void scan_brain(Player& player) {
  player.advance(600ms);
  const Point head = player.wait_for("head_1").bounds.centre();
  carry_electrode(player, Electrode::right, head);
  carry_electrode(player, Electrode::left, head);
  player.advance(800ms);
  player.press("button_bounce");
}

void pass_signal(Player& player) {
  player.advance(1s);
  // Ends when no dot waits; sixty taps are the limit if some go wrong.
  for (int taps = 0; taps < 60 && waiting_dot(player); ++taps) tap_in_time(player);
}

void feed_nuts(Player& player) { carry_from_shelf(player, "allmonds", Screen::centre); }

Point pad_of(Player& player, Electrode electrode) {
  const auto [left, right] =
      std::ranges::minmax(player.images("lectrode"), {}, [](const NodeReport& each) { return each.position.x; });
  // The pads lie 80 inwards and 25 above the pictures' positions: a left picture at x 40 has its
  // pad at 120.
  return electrode == Electrode::left ? left.position + Point{80, -25} : right.position + Point{-80, -25};
}

void carry_electrode(Player& player, Electrode electrode, Point to) { player.drag(pad_of(player, electrode), to); }

std::optional<double> hand_to_dot(Player& player) {
  const std::optional<Point> dot = waiting_dot(player);
  if (!dot) return {};
  return distance(player.images("neuron_hand").at(0).position, *dot);
}

// Looks five times a second, which is all that a child manages.
void tap_in_time(Player& player) {
  // An empty distance compares as less than 35, so without a dot the tap comes at once. Otherwise
  // it waits at most 30 * 200 ms = 6 s.
  for (int looks = 0; looks < 30 && hand_to_dot(player) > 35; ++looks) player.advance(200ms);
  player.tap(Screen::centre);
  player.advance(200ms);
}

}  // namespace quillbee::tests
