#pragma once

#include <functional>

#include "core/hud/assistant_hand.h"

namespace quillbee::wards {

struct ToolOffer {
  Point offset;  // of the tool from the grip
  std::function<void(Point place)> on_move;
  Callback on_release;
};

// The assistant's hand with a tool to lend. It withdraws while the player drags the tool about in its layer.
// Offsets are those of a hand on the right; a mirrored hand mirrors them, and its tool.
class ToolHand : public core::AssistantHand {
 public:
  using AssistantHand::AssistantHand;

  // Swings in with the tool, which can be dragged from then on.
  void offer(Node& tool, const ToolOffer& terms);
  // Swings in again, and the tool glides to this offset from the hand's position, where it can be taken anew.
  void call_back(Node& tool, Point offset);

 private:
  void hand_over(Node& tool);
};

}  // namespace quillbee::wards
