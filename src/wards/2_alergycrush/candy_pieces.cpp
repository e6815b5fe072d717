/*
 * Keeps a map from table cells to the pieces on the layer, and animates them. draw_candy destroys
 * every piece and builds the map again from the table, while the moves change only the pictures
 * and leave the map alone. A caller therefore redraws before fall or drop_in, which look pieces up
 * by their new cells. Touch listeners and hints hang on the pieces, so both have to be set again
 * after a redraw.
 */
#include "wards/2_alergycrush/candy_pieces.h"

#include <set>

#include "core/ui_effects.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "wards/2_alergycrush/images.h"

namespace quillbee::wards {
namespace {

constexpr Size piece_size{37, 37};
constexpr double drop_height = 300;

// Flattens a piece that has landed against its bottom edge, and lets it spring back.
void squash(Node& piece, double y_scale, Millis time, Easing back_easing) {
  const double y = piece.position.y;
  // Scaling works about the centre, so the piece sinks by half the height it loses: at 0.9 that is
  // 37 * 0.1 / 2 = 1.85.
  const double sunk = y + piece_size.height * (1 - y_scale) / 2;
  piece.animate(piece, {.y = sunk, .x_scale = 1.05, .y_scale = y_scale, .time = time, .easing = Easing::out_sine},
                [&piece, y, time, back_easing] {
                  piece.animate(piece, {.y = y, .scale = 1, .time = time, .easing = back_easing});
                });
}

// The tween starts at from_y and ends where the piece already stands, so its final position must
// be set beforehand.
void come_down(Node& piece, double from_y, Millis time, Callback on_landing) {
  piece.animate(piece, {.y = from_y, .time = time, .easing = Easing::in_sine, .mode = TweenMode::from},
                std::move(on_landing));
}

void pulse(Node& piece, Callback on_end) {
  core::ui_effects::bounce(piece, {.frames = {{150ms, 0.9, Easing::in_sine},
                                              {150ms, 1.1, Easing::out_sine},
                                              {150ms, 0.95, Easing::in_sine},
                                              {150ms, 1, Easing::out_sine}},
                                   .callback = std::move(on_end)});
}

}  // namespace

void CandyPieces::draw_candy(const CandyTable& table) {
  // Has to run while the old pieces are still in the map, because it looks up each hinted cell
  // with at().
  stop_hint();
  // A special piece that stays where it is must not jerk in its pulse.
  const bool special_stays = special_cell_ && table.at(*special_cell_) == Flavour::special;
  // Read before the old pieces are destroyed; special_cell_ still names the place from the last
  // drawing.
  const Point special_scale = special_stays ? at(*special_cell_).scale : Point{1, 1};
  special_cell_.reset();
  for (const auto& [cell, piece] : std::exchange(pieces_, {})) piece->destroy();

  for (const Cell cell : table.cells()) {
    const Flavour flavour = table.at(cell);
    // An empty cell gets no entry in the map, and at() throws for it.
    if (flavour == Flavour::special) {
      pieces_[cell] = &add_special_piece(cell, special_scale);
    } else if (flavour != Flavour::none) {
      pieces_[cell] = &layer_.add_image(allergen_image("candy", flavour), piece_size, {.position = cell_centre(cell)});
    }
  }
}

Node& CandyPieces::add_special_piece(Cell cell, Point scale) {
  special_cell_ = cell;
  Sprite& piece =
      layer_.add_sprite(allergy_image("effects/special/1_special_electric.png"), {.position = cell_centre(cell)});
  // The loop's first frame leads from this scale to 1, so the pulse goes on without a jump.
  piece.scale = scale;
  piece.play();
  core::ui_effects::bounce(piece,
                           {.frames = {{400ms, 1, Easing::in_out_sine}, {400ms, 0.9, Easing::out_sine}}, .loop = true});
  return piece;
}

void CandyPieces::add_candy_touch(const TouchListener& listener) {
  for (const auto& [cell, piece] : pieces_) {
    // Listener and cell are copied into the handler, which outlives this call.
    piece->on_touch(*piece, [listener, touched = cell](const TouchEvent& touch) {
      listener(touched, touch);
      return true;
    });
  }
}

void CandyPieces::remove_candy_touch() {
  for (const auto& [cell, piece] : pieces_) piece->remove_touch_listener();
}

void CandyPieces::slide(Move swap, Callback on_arrival) {
  const auto to = [](Cell cell) {
    return Tween{.position = cell_centre(cell), .time = 100ms, .easing = Easing::in_sine};
  };
  layer_.animate(at(swap.from), to(swap.to));
  // Both slides take 100ms, so one callback is enough. The map still has the pieces under their
  // old cells afterwards.
  layer_.animate(at(swap.to), to(swap.from), std::move(on_arrival));
}

void CandyPieces::fall(const std::vector<Move>& falls) {
  // Sorted from the lowest row on the screen up, so a row's place in the set is the number of
  // landing rows below it. With landings in rows 5, 4 and 2 the falls take 75ms, 100ms and 125ms.
  std::set<int, std::greater<>> landing_rows;
  for (const Move& move : falls) landing_rows.insert(move.to.row);

  for (const Move& move : falls) {
    const auto rows_below = std::distance(landing_rows.begin(), landing_rows.find(move.to.row));
    Node& piece = at(move.to);
    come_down(piece, cell_centre(move.from).y, 75ms + 25ms * rows_below, [this, &piece] {
      // Many pieces can land at nearly the same time; a new sound waits for the last one to end.
      if (!fall_handle_.active()) fall_handle_ = sounds_.play_random("crush_fall");
      squash(piece, 0.95, 10ms, Easing::in_sine);
    });
  }
}

void CandyPieces::drop_in(const std::vector<Cell>& cells) {
  std::set<int> rows;
  for (const Cell cell : cells) {
    const bool first_of_row = rows.insert(cell.row).second;
    Node& piece = at(cell);
    // Lower rows land first: row 0 takes 320ms and row 5 takes 170ms. The time stays above zero up
    // to row 10.
    come_down(piece, piece.position.y - drop_height, 320ms - 30ms * cell.row, [this, &piece, first_of_row] {
      if (first_of_row) sounds_.play_random("crush_fall");
      squash(piece, 0.9, 25ms, Easing::out_sine);
    });
  }
}

void CandyPieces::shrink_away(Cell cell, Callback on_gone) const {
  Node& piece = at(cell);
  // A running pulse would fight the shrinking over the piece's scale.
  core::ui_effects::stop(piece);
  piece.animate(piece, {.scale = 0.1, .time = 100ms, .easing = Easing::in_sine},
                [&piece, on_gone = std::move(on_gone)] {
                  // Hidden rather than destroyed, the piece stays in the map, and at() still finds
                  // it until the next drawing.
                  piece.visible = false;
                  on_gone();
                });
}

void CandyPieces::bounce_hint(const std::vector<Cell>& cells) {
  stop_hint();
  hinted_ = cells;
  // The delay grows before it is used, so the pieces start after 1100ms, 1200ms, 1300ms and so on.
  for (Millis delay = 1000ms; const Cell cell : cells) {
    delay += 100ms;
    Callback on_end;
    // The end of the last pulse starts the next round; the other pieces get an empty callback. An
    // empty list schedules nothing.
    if (cell == cells.back()) on_end = [this, cells] { bounce_hint(cells); };
    Node& piece = at(cell);
    piece.after("hnt_timer", delay, [&piece, on_end] { pulse(piece, on_end); });
  }
}

void CandyPieces::stop_hint() {
  // Some pieces may still be waiting and others already pulsing, so both the timer and the bounce
  // are ended. The list is emptied, which makes a second call harmless.
  for (const Cell cell : std::exchange(hinted_, {})) {
    at(cell).cancel_timer("hnt_timer");
    core::ui_effects::stop_bounce(at(cell));
  }
}

}  // namespace quillbee::wards
