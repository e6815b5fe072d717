#pragma once

#include "engine/group.h"
#include "wards/2_alergycrush/rules/flavour.h"
#include "wards/common/hint.h"

namespace quillbee::wards {

// The medicine against one allergen. It opens once, and gives one pill.
class PillBottle : public Group {
 public:
  static constexpr Size pill_size{15, 38};

  PillBottle(Group& parent, Flavour against);

  const Flavour allergen;

  // The cap falls off and the pill rises; it is on offer by the time of the callback.
  void open(Callback on_risen);
  bool opened() const { return opened_; }
  bool offers_pill() const { return pill_risen_ && pill_->parent() == this; }

  // What is dragged; its origin is under the finger.
  Group& pill() const { return *pill_; }
  // Moves the pill from the bottle into the layer, and lifts its picture clear of the finger.
  void take_pill_out(Group& layer);

  Hint& hint() const { return *hint_; }

 private:
  void offer_pill();

  Group* pill_ = nullptr;
  Image* pill_image_ = nullptr;
  Image* cap_shadow_ = nullptr;
  Image* cap_ = nullptr;
  Hint* hint_ = nullptr;
  Ref<Node> pill_zone_;
  bool opened_ = false;
  bool pill_risen_ = false;
};

}  // namespace quillbee::wards
