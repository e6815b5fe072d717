#pragma once

#include <vector>

#include "engine/image.h"
#include "wards/common/pull_out_shelf.h"

namespace quillbee::wards {

// A bottle without its cap, as it stands in its slot and as the player carries it.
class SyrupBottle : public Group {
 public:
  SyrupBottle(Group& parent, int own_slot, double label_scale = 1);

  const int slot;

  // Lets the syrup run to the spout, for a bottle that lies on its side.
  void set_pouring(bool pouring);

 private:
  Image& glass_;
};

// The five syrups on the table. A bottle that is out leaves its cap beside its place.
class SyrupShelf : public PullOutShelf {
 public:
  // Of the options only the two actions are needed.
  SyrupShelf(Group& layer, core::Context& core, ShelfOptions actions);

  void take_out(int index);
  void put_back(int index);

 private:
  struct Stand {
    Image& bottle_shadow;
    Image& cap_shadow;
    SyrupBottle& bottle;
    Image& cap;
    Transition cap_slide;
  };

  void add_stand(int index);
  void slide_cap(Stand& stand, Point to, Callback on_arrival = {});

  std::vector<Stand> stands_;
};

}  // namespace quillbee::wards
