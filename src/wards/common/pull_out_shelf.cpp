/*
 * Sorts each touch on a slot into a tap, a pull or a scroll. The slot holds the focus while the
 * touch is undecided. A pull goes on as a fresh touch on the copy that `on_pull` returns, and a
 * sideways move is taken over by the scroll view.
 */
#include "wards/common/pull_out_shelf.h"

#include <cmath>

#include "engine/engine.h"
#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

constexpr double resting_offset = -20;
// How far the finger must move, up or down and sideways.
constexpr double pull_threshold = 10;
constexpr double scroll_threshold = 20;

}  // namespace

PullOutShelf::PullOutShelf(Group& layer, core::Context& core, ShelfOptions options)
    : ScrollView(layer, {.size = {layer.engine().screen.visible().width(), 200},
                         .axis = Axis::horizontal,
                         .scroll_length = 360,
                         .margin_after = 40}),
      options_(std::move(options)) {
  position = {Screen::centre.x, engine().screen.visible().bottom - options_.above_bottom_edge};
  for (int index = 0; index < options_.slot_count; ++index) {
    // Integer division groups the slots: with two to a place and a spacing of 140, slots 0 and 1
    // lie at 140, slots 2 and 3 at 280.
    const int place_number = index / options_.slots_per_place + 1;
    slots_.push_back(&content().add_group({.position = Point{place_number * options_.spacing, options_.slot_y}}));
  }
  switch_on();
  scroll_to(options_.slide_in_from, 0ms, [this, &core] {
    core.sounds.play_sound("shelve_slide");
    scroll_to(resting_offset, 1000ms);
  });
}

void PullOutShelf::switch_on() {
  for (int index = 0; index < options_.slot_count; ++index) {
    slot(index).on_touch(*this, [this, index](const TouchEvent& touch) {
      slot_touch(index, touch);
      return true;
    });
  }
}

void PullOutShelf::switch_off() {
  // This also drops the focus, so a touch still undecided on a slot ends without a tap or a pull.
  for (Group* each : slots_) make_undraggable(*each);
}

void PullOutShelf::slot_touch(int index, const TouchEvent& touch) {
  Group& touched = slot(index);
  if (touch.began()) return touched.take_focus();
  if (!touched.has_focus()) return;

  const Point travel = touch.position - touch.start;
  if (touch.finished()) {
    touched.release_focus();
    tap(index);
  } else if (std::abs(travel.y) > pull_threshold) {
    // Given up before the copy gets its `began`, since a draggable copy takes the focus for
    // itself. Height is tested before width, so a travel of (25, 12) pulls and does not scroll.
    touched.release_focus();
    options_.on_pull(index, touch.position).send_touch(touch.as(TouchPhase::began));
  } else if (std::abs(travel.x) > scroll_threshold) {
    take_touch(touch);
  }
}

void PullOutShelf::tap(int index) {
  if (!options_.on_tap) return;
  slot(index).scale.y = 0.95;
  animate(slot(index), {.y_scale = 1, .time = 100ms});
  options_.on_tap(index);
}

}  // namespace quillbee::wards
