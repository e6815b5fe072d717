/*
 * Lends a tool in rounds: `offer` puts it in the hand, the player's grab moves it into the hand's
 * parent, and `call_back` brings hand and tool together again.
 */
#include "wards/common/tool_hand.h"

#include "wards/common/drag.h"

namespace quillbee::wards {
namespace {

constexpr Millis return_time = 350ms;

}  // namespace

void ToolHand::offer(Node& tool, const ToolOffer& terms) {
  pickup(tool, {.offset = terms.offset});
  const Drag drag{.grip = Grip::where_touched,
                  .on_grab = [this, &tool](Point) { hand_over(tool); },
                  .on_move = terms.on_move,
                  .on_release = [on_release = terms.on_release](Point) { on_release(); }};
  // The tool becomes draggable only once the hand has swung in.
  show(true, {.callback = [&tool, drag] { make_draggable(tool, drag); }});
}

void ToolHand::hand_over(Node& tool) {
  // A tool grabbed while it still glides back would otherwise be pulled away from the finger.
  cancel_transition("move_tool");
  move_into(*parent(), tool);
  // Outside the hand the tool no longer inherits its scale, so it takes that over, mirroring
  // included.
  tool.scale = scale;
  show(false);
  context().sounds.buttonSound();
}

void ToolHand::call_back(Node& tool, Point offset) {
  animate("move_tool", tool,
          {.position = to_parent().apply(offset), .time = return_time, .easing = Easing::in_out_sine},
          [this] { context().sounds.play_sound("on_desk"); });
  // The hand takes as long as the tool's glide, so both arrive together.
  show(true, {.time = return_time});
}

}  // namespace quillbee::wards
