#pragma once

#include <optional>

#include "wards/common/pull_out_shelf.h"
#include "wards/common/step.h"

namespace quillbee::wards {

// Chickenpox, step 3: pull gloves from the shelf onto both of the patient's hands, against the scratching.
// The lift shows the colours that were chosen; gloves can still be swapped after the win.
class GlovesStep : public Step {
 public:
  GlovesStep(Group& parent, hub::Context& hub);

 private:
  struct Glove {
    Image* image;
    int slot;  // that it came from
  };
  struct Hand {
    Image& arm;
    Circle target;
    Point glove_point;
    std::optional<hub::Glove>& choice;  // what the lift is told
    std::optional<Glove> worn;
  };

  PullOutShelf& add_shelf();
  // `side` is -1 for the hand on the left and 1 for the one on the right.
  Hand add_hand(int side, double arm_x, std::optional<hub::Glove>& choice);
  void raise_arms();

  Image& pull_glove(int slot, Point finger);
  void drop(Glove glove, Point finger);
  void put_on(Glove glove, Hand& hand);
  void land(Glove glove, Hand& hand);
  void return_to_shelf(Glove glove, Easing easing, Callback on_arrival = {});

  Group& tools1_;  // the glove in the player's hand
  PullOutShelf& shelf_;
  Hand left_;
  Hand right_;
};

}  // namespace quillbee::wards
