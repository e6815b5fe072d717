/*
 * Plays the three steps of the allergy ward as a child would, by touch, and learns the state of
 * the game from the pictures on the screen. The board and the chart are read from images and
 * positions into the types of the game's rules, which then choose a swap. For the pills, the shelf
 * is scrolled until the hand is within reach, and the bottle under it is opened. Each step expects
 * its own scene to be showing already.
 */
#include "play/allergy_bot.h"

#include <algorithm>
#include <stdexcept>

#include "play/ward_bots.h"
#include "wards/2_alergycrush/candy_pieces.h"
#include "wards/2_alergycrush/images.h"
#include "wards/2_alergycrush/rules/matches.h"

namespace quillbee::tests {
namespace {

using wards::CandyTable;
using wards::Cell;
using wards::Flavour;
using wards::Move;

// Candies above this height belong to the chart, those below it to the board.
constexpr double board_top = 130;
constexpr double shelf_y = 395;

// Answers `none` for a picture that is no candy, which lets the readers pass over other images.
Flavour flavour_of(const NodeReport& node) {
  if (node.image->ends_with("special_electric.png")) return Flavour::special;
  const auto shown = std::ranges::find_if(
      wards::allergens, [&](Flavour allergen) { return node.image == wards::allergen_image("candy", allergen); });
  return shown == wards::allergens.end() ? Flavour::none : *shown;
}

// The legal swap that clears the most of what is on the chart.
std::optional<Move> best_swap(CandyTable table, const std::vector<Flavour>& chart) {
  std::optional<Move> best;
  // Starts below zero so that a legal swap that clears nothing from the chart, with score 0, is
  // still taken when there is no better one. Among equals the first found stays.
  std::ptrdiff_t best_score = -1;
  for (const Cell cell : table.cells()) {
    // Right and down are enough: the pair to the left or above was tried from the other cell.
    for (const Cell step : {wards::one_right, wards::one_down}) {
      const Move swap{cell, cell + step};
      if (!table.contains(swap.to)) continue;
      table.exchange(swap);
      const wards::Matches matches = wards::matches_of_swap(table, swap);
      const auto score = std::ranges::count_if(
          matches.connected, [&](Cell cleared) { return std::ranges::count(chart, table.at(cleared)) > 0; });
      // The same exchange again restores the table. It has to come before the `continue`, or the
      // next trial would start from a changed board.
      table.exchange(swap);
      if (matches.empty() || score <= best_score) continue;
      best = swap;
      best_score = score;
    }
  }
  return best;
}

// The finger rests before it lifts, so that the shelf is not flung.
void scroll_shelf(Player& player, double distance) {
  // Centres the stroke on the screen: a distance of 150 runs from 75 left of the centre to 75
  // right of it, and a negative one runs the other way.
  const Point from{Screen::centre.x - distance / 2, shelf_y};
  const Point to = from + Point{distance, 0};
  player.touch(TouchPhase::began, from);
  player.slide(from, to);
  player.advance(150ms);
  player.touch(TouchPhase::ended, to);
  player.advance(500ms);
}

}  // namespace

void start_respirator(Player& player) {
  player.advance(500ms);
  player.drag(mask_cup(player), player.wait_for("mouth").bounds.centre());
  player.press("button_glow");
}

void crush_allergens(Player& player) {
  player.advance(600ms);
  const std::vector<Flavour> chart = read_chart(player);
  // Done when there are as many markers as allergens on the chart. The limit of 1000 looks ends
  // the loop if the game never gets there.
  for (int look = 0; look < 1000 && player.images("2_alergycrush/board_marker").size() < chart.size(); ++look) {
    const CandyTable table = read_board(player);
    // A moving piece leaves its cell empty in the reading, and a line still on the board is about
    // to be cleared, so either means waiting. A board without a legal swap is waited out too.
    const bool at_rest = !table.holds(Flavour::none) && wards::matches_of_whole_board(table).empty();
    if (const auto swap = at_rest ? best_swap(table, chart) : std::nullopt) swap_pieces(player, *swap);
    player.advance(650ms);
  }
}

// Goes wherever the hand points.
void give_pills(Player& player) {
  player.advance(1300ms);
  while (player.sees("progressbar_indicator_11")) {
    // Takes just the x from the hand, since the bottle to tap stands at the height of the shelf.
    const Point pill = open_bottle(player, {browse_shelf(player, "hint_hand").x, shelf_y});
    player.drag(pill, pill - Point{0, 80});
    player.advance(1s);
  }
}

Point mask_cup(const Player& player) { return player.images("/respirator.png").at(0).position; }

CandyTable read_board(const Player& player) {
  CandyTable table(wards::board_rows, wards::board_cols);
  for (const NodeReport& node : player.images("2_alergycrush/")) {
    // Turns a position back into a cell: two pitches right of the first cell and one below it
    // gives steps of (2, 1), which is row 1, column 2.
    const Point steps = (node.position - wards::cell_centre({})) / wards::cell_pitch;
    const Cell cell{static_cast<int>(std::lround(steps.y)), static_cast<int>(std::lround(steps.x))};
    // Rounding would give a falling piece the nearest cell, so it must also lie within 0.01 of
    // that cell's centre.
    if (!table.contains(cell) || distance(node.position, wards::cell_centre(cell)) > 0.01) continue;
    // Another image at the same place, such as a marker, must not wipe out the piece already read
    // there.
    if (const Flavour flavour = flavour_of(node); flavour != Flavour::none) table.set(cell, flavour);
  }
  return table;
}

std::vector<Flavour> read_chart(const Player& player) {
  std::vector<Flavour> chart;
  for (const NodeReport& node : player.images("/candy_")) {
    if (node.position.y < board_top) chart.push_back(flavour_of(node));
  }
  return chart;
}

void swap_pieces(Player& player, Move swap) {
  player.drag(wards::cell_centre(swap.from), wards::cell_centre(swap.to), 50ms);
}

Point browse_shelf(Player& player, std::string_view picture) {
  const auto within_reach = [&player](std::string_view wanted) {
    const auto found = player.find(wanted);
    // Near the middle, so that a tap or a drag from there stays on the screen.
    return found && std::abs(found->position.x - Screen::centre.x) < 120;
  };
  double stroke = 150;
  for (int strokes = 0; strokes < 12; ++strokes) {
    if (within_reach(picture)) return player.find(picture)->position;
    // The shell marks the end of the shelf in this direction; from there on the strokes go the
    // other way.
    if (within_reach("label_shell")) stroke = -150;
    scroll_shelf(player, stroke);
  }
  throw std::runtime_error(fmt::format("no {} on the shelf", picture));
}

Point open_bottle(Player& player, Point bottle) {
  player.tap(bottle);
  player.advance(1400ms);
  for (const NodeReport& pill : player.images("/pill_")) {
    // The pill must be within 40 of the bottle sideways and above 375, which is 20 over the shelf.
    // That leaves out pills of other bottles and those that have not risen.
    if (std::abs(pill.position.x - bottle.x) < 40 && pill.position.y < shelf_y - 20) return pill.position;
  }
  throw std::runtime_error("no pill has risen from the bottle");
}

}  // namespace quillbee::tests
