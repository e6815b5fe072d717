/*
 * Swings a hand in and out of view by rotating a group, and lets it take hold of a node. A held
 * node becomes a child of that group, so it turns with the hand from then on.
 */
#include "core/hud/assistant_hand.h"

#include "core/hud/interface_images.h"

namespace quillbee::core {
namespace {

constexpr double turned_out_angle = 90;

}  // namespace

AssistantHand::AssistantHand(Group& parent, Context& context) : Object(parent, context), pickup_(add_group()) {
  pickup_.add_image(interface_icon(assistant_hand_icon), assistant_hand_size, {.anchor = anchors::bottom_right});
  show(false, {.animate = false});
}

void AssistantHand::show(bool in_view, HandTurnOptions options) {
  cancel_transition("transition");
  in_view_ = in_view;
  const double angle = in_view ? 0 : turned_out_angle;
  if (options.animate) {
    animate("transition", pickup_, {.rotation = angle, .time = options.time}, std::move(options.callback));
    return;
  }
  pickup_.rotation = angle;
  if (options.callback) options.callback();
}

void AssistantHand::pickup(Node& target, PickupOptions options) {
  if (!target.alive()) return;
  target.cancel_transition("transition");
  const Point held_at = grip + options.offset;
  const auto hold = guarded([this, &target, held_at, callback = std::move(options.callback)] {
    pickup_.insert(target);
    // `held_at` is in the hand's coordinates, so it is right only after the insert.
    target.position = held_at;
    if (callback) callback();
  });
  if (!options.animate) return hold();
  // The target flies while still in its old parent, so the goal is converted into that parent's
  // coordinates. It is worked out once, from the hand's rotation at the call.
  const Point destination = target.parent()->content_to_local(pickup_.local_to_content(held_at));
  target.animate("transition", target, {.position = destination, .time = options.time}, hold);
}

}  // namespace quillbee::core
