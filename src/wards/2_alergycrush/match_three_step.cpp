/*
 * Runs the match-three board as a chain of timed steps. At rest it listens for a drag; a swap that
 * makes a match starts a cascade of clearing, falling and refilling, which repeats until a check
 * of the whole board finds nothing. The candy table is the truth and changes first in a cascade,
 * after which the pieces are redrawn from it and animated. Cleared pieces are counted on the
 * chart, and the filled chart wins the step. Touch listeners exist only between wait_for_swap()
 * and the next try_swap().
 */
#include "wards/2_alergycrush/match_three_step.h"

#include <cmath>

#include "core/tools/one_liners.h"
#include "wards/2_alergycrush/images.h"
#include "wards/2_alergycrush/rules/hint_scan.h"

namespace quillbee::wards {
namespace {

// How far the finger must move to swap.
constexpr double swap_threshold = 30;

}  // namespace

// chartboard_ is the first member to be initialised, so add_chartboard() may use what the base
// class offers but not the table, the pieces or the effects, which do not exist yet.
MatchThreeStep::MatchThreeStep(Group& parent, hub::Context& hub)
    : Step(parent, hub, {.department = hub::Department::allergycrush, .number = 2}), chartboard_(add_chartboard()) {
  layers_.back.add_image(allergy_image("allergy_crush_bg_bg.png"), backdrop_size, {.position = Screen::centre});
  add_checkerboard();
  spawn_candy();
  add_hud();
}

// A tile is a light and a dark square.
void MatchThreeStep::add_checkerboard() {
  for (const Cell cell : candy_table_.cells()) {
    // One picture covers two columns, so only even columns get a tile, moved half a cell to the
    // right to span its pair. Mirroring it in odd rows makes the squares alternate downwards too.
    if (cell.col % 2 == 1) continue;
    Image& tile = layers_.back.add_image(allergy_image("checkboard.png"), {2 * cell_pitch, cell_pitch},
                                         {.position = cell_centre(cell) + Point{cell_pitch / 2, 0}});
    if (cell.row % 2 == 1) tile.scale.x = -1;
  }
}

Chartboard& MatchThreeStep::add_chartboard() {
  const std::vector<Flavour> allergies = draw_allergies(engine().random);
  // The list stays in the hub after this step, and the pills step takes its copy from there.
  hub_.medication_index.clear();
  for (const Flavour allergen : allergies) hub_.medication_index.push_back(allergen_id(allergen));

  auto& chart = layers_.ui.add<Chartboard>(context(), allergies);
  chart.position = {Screen::centre.x, screen_.top + 10 + safe_offset()};
  animate(chart, {.y = -100, .time = 500ms, .easing = Easing::in_sine, .mode = TweenMode::from});
  return chart;
}

void MatchThreeStep::spawn_candy() {
  candy_table_ = generate_candy(engine().random);
  pieces_.draw_candy(candy_table_);
  after(600ms, [this] { check_whole_board_for_connected(); });
}

void MatchThreeStep::wait_for_swap() {
  // A board without a possible move is dealt anew. The new one goes through the full check before
  // it comes back here, so it is tested for being stuck as well.
  if (is_stuck(candy_table_)) return spawn_candy();
  pieces_.add_candy_touch([this](Cell cell, const TouchEvent& touch) { candy_touch(cell, touch); });
  hint_table_ = check_for_hints(candy_table_);
  pieces_.bounce_hint(hint_table_);
}

void MatchThreeStep::candy_touch(Cell cell, const TouchEvent& touch) {
  Node& piece = pieces_.at(cell);
  if (touch.began()) {
    piece.take_focus();
    piece.to_front();
    pieces_.stop_hint();
    moved_ = false;
  } else if (piece.has_focus() && touch.moved()) {
    drag_candy(cell, touch.position - touch.start);
  } else if (piece.has_focus()) {
    piece.release_focus();
    // A touch that ended short of a swap brings back the hint it stopped, from the stored cells,
    // as the table has not changed.
    if (!moved_) pieces_.bounce_hint(hint_table_);
  }
}

// A drag over the top or bottom edge keeps the piece, which can then still go sideways.
void MatchThreeStep::drag_candy(Cell cell, Point travel) {
  // Sideways wins when both directions pass the threshold: a travel of 35 across and 50 down swaps
  // with the neighbour in the same row.
  const bool sideways = std::abs(travel.x) > swap_threshold;
  moved_ = sideways || std::abs(travel.y) > swap_threshold;
  if (!moved_) return;

  const Cell step = sideways ? Cell{0, core::get_direction(travel.x)} : Cell{core::get_direction(travel.y), 0};
  const bool has_neighbour = candy_table_.contains(cell + step);
  if (sideways || has_neighbour) pieces_.at(cell).release_focus();
  if (has_neighbour) try_swap({cell, cell + step});
}

void MatchThreeStep::try_swap(Move swap) {
  // The listeners go before the slide starts, so that no second swap can begin while the table and
  // the picture differ.
  pieces_.remove_candy_touch();
  sounds_.play_sound("crush_move");
  exchange(swap, [this, swap] {
    // The table already holds the swapped pieces here. Without a match the same exchange runs
    // again, which undoes it.
    Matches matches = matches_of_swap(candy_table_, swap);
    if (matches.empty()) {
      log_("ILLEGAL MOVE");
      sounds_.play_sound("crush_wrong_move");
      return exchange(swap, [this] { wait_for_swap(); });
    }
    supply_.count_legal_swap(matches);
    make_connected_invisible(std::move(matches));
  });
}

void MatchThreeStep::exchange(Move swap, Callback on_redrawn) {
  pieces_.slide(swap, [this, swap, on_redrawn = std::move(on_redrawn)] {
    candy_table_.exchange(swap);
    after(100ms, [this, on_redrawn] {
      pieces_.draw_candy(candy_table_);
      on_redrawn();
    });
  });
}

void MatchThreeStep::make_connected_invisible(Matches matches) {
  if (matches.empty()) return wait_for_swap();
  // Kept in a member because the delayed pops still read it after this method has returned.
  clearing_ = std::move(matches);
  for (const std::string_view line : clearing_.debug_lines) log_("{}", line);
  if (clearing_.started_candy) log_("started_candy not nil");

  for (const Cell cell : clearing_.connected) {
    if (cell == clearing_.started_candy) log_("first to dest");
    // Must come before the cell is emptied, or the chart would be told of Flavour::none.
    count_cleared(candy_table_.at(cell));
    candy_table_.set(cell, Flavour::none);
    if (const Millis delay = clearing_.pop_delay(cell); delay > 0ms) {
      after(delay, [this, cell] { normal_blowup(cell); });
    } else {
      normal_blowup(cell);
    }
  }
  // Pops have to start within these 350 ms; a later one would shrink whatever has fallen into its
  // cell.
  after(350ms, [this] { items_fall(); });
}

void MatchThreeStep::items_fall() {
  log_("items_fall ");
  const std::vector<Move> falls = candy_table_.apply_gravity();
  pieces_.draw_candy(candy_table_);
  pieces_.fall(falls);
  after(300ms, [this] {
    log_("new_draw_timer {}", ++draw_timer_id_);
    fill_in_missing_pieces();
  });
}

void MatchThreeStep::fill_in_missing_pieces() {
  log_("moves_done {}", supply_.moves_done());
  const std::vector<Cell> missing_pieces = supply_.fill_in_missing_pieces(candy_table_);
  pieces_.draw_candy(candy_table_);
  pieces_.drop_in(missing_pieces);
  // One round of the cascade takes 350 + 300 + 350 + 50 = 1050 ms from clearing to the next
  // clearing.
  after(350ms, [this] { check_whole_board_for_connected(); });
}

void MatchThreeStep::check_whole_board_for_connected() {
  after(50ms, [this] { make_connected_invisible(matches_of_whole_board(candy_table_)); });
}

void MatchThreeStep::count_cleared(Flavour flavour) {
  chartboard_.check_if_destroyed(flavour);
  if (!chartboard_.all_done()) return;
  log_("GAME FINISHED");
  win();
}

// The first pop of a clearing also sets off its blasts.
void MatchThreeStep::normal_blowup(Cell cell) {
  pieces_.shrink_away(cell, effects_.pop(cell_centre(cell)));
  // The exchange empties the field, so later pops of the same clearing find no blast. The bonus is
  // left in place, and so each pop gets its own bolt from it.
  if (const auto centre = std::exchange(clearing_.four_col, std::nullopt)) effects_.column_blast(cell_centre(*centre));
  if (const auto centre = std::exchange(clearing_.four_row, std::nullopt)) effects_.row_blast(cell_centre(*centre));
  if (clearing_.bonus) effects_.lightning(cell_centre(*clearing_.bonus), cell_centre(cell));
}

}  // namespace quillbee::wards
