#pragma once

#include "core/object.h"

namespace quillbee::core {

struct HandTurnOptions {
  bool animate = true;
  Callback callback;  // when the turn has ended
  Millis time = 500ms;
};

struct PickupOptions {
  bool animate = false;  // the thing first glides to the hand
  Callback callback;     // when it is held
  Point offset;          // from the grip
  Millis time = 500ms;
};

// The assistant's hand, which holds out a tool. It reaches up and to the left from its position and turns about
// it, so it is placed beyond the edge of the screen; mirrored, it comes from the left. It starts turned out.
class AssistantHand : public Object {
 public:
  // Where a held thing lies, from the hand's position.
  static constexpr Point grip{-107, -129};

  AssistantHand(Group& parent, Context& context);

  // Turns it into view or out, in place of any turn that is under way.
  void show(bool in_view, HandTurnOptions options = {});
  bool in_view() const { return in_view_; }
  // Makes the target a child of the hand, until somebody inserts it elsewhere. This cancels, and a glide is kept
  // as, the target's transition named "transition".
  void pickup(Node& target, PickupOptions options = {});

 private:
  Group& pickup_;
  bool in_view_ = false;
};

}  // namespace quillbee::core
