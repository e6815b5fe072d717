#pragma once

#include <functional>
#include <vector>

#include "core/context.h"
#include "engine/scroll_view.h"

namespace quillbee::wards {

// Slots are counted from 0.
struct ShelfOptions {
  int slot_count = 0;
  int slots_per_place = 1;  // those of one place lie on top of each other
  double spacing = 140;
  double slot_y = 100;
  double above_bottom_edge = 120;  // of the shelf's centre
  double slide_in_from = -400;

  // Makes the slot's copy at the finger, with a touch listener. The running touch then begins anew on the copy.
  std::function<Node&(int slot, Point finger)> on_pull;
  // With this, a touch that neither pulls nor scrolls squeezes the slot and acts too.
  std::function<void(int slot)> on_tap;
};

// The row of items on the table of a last step. It slides in when it is built and scrolls sideways under the
// finger; pulling an item up or down hands the player a copy to drag. It starts switched on.
class PullOutShelf : public ScrollView {
 public:
  PullOutShelf(Group& layer, core::Context& core, ShelfOptions options);

  // The step puts the slot's pictures into this.
  Group& slot(int index) const { return *slots_.at(index); }
  // Where the slot is on the screen now.
  Point home_point(int index) const { return slot(index).content_position(); }

  void switch_on();
  // Nothing can be pulled, but the shelf still scrolls.
  void switch_off();

 private:
  void slot_touch(int index, const TouchEvent& touch);
  void tap(int index);

  ShelfOptions options_;
  std::vector<Group*> slots_;
};

}  // namespace quillbee::wards
