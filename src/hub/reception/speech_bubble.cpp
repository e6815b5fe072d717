/*
 * Draws a cloud with the department's icon and lets it pop in or vanish on request. One timer and
 * one named animation carry the change, and a new request stops both first.
 */
#include "hub/reception/speech_bubble.h"

#include <fmt/format.h>

#include "core/ui_effects.h"

namespace quillbee::hub {
namespace {

constexpr Size bubble_size{133, 113};
constexpr Size icon_size{71, 68};
// From the bubble's centre, by department.
constexpr std::array<Point, departments.size()> icon_offsets{{{-5, -10}, {-2, -8}, {0, -11}, {-6, -7}, {-2, -8}}};

}  // namespace

SpeechBubble::SpeechBubble(Group& parent, core::Context& core, Department department, Point top_left)
    : Object(parent, core) {
  add_image("images/interface/bubbles/c_dialog_cloud.png", bubble_size);
  add_image(fmt::format("images/interface/bubbles/bubble_{}.png", department_name(department)), icon_size,
            {.position = icon_offsets.at(disease_id(department) - 1)});
  // The corner is turned into a centre by adding half the size: 66.5 across and 56.5 down.
  place({.position = Rect::at(top_left, bubble_size).centre(), .visible = false});
  pending_ = after(900ms, [this] { show(true); });
}

void SpeechBubble::show(bool shown, Millis delay) {
  pending_.cancel();
  // Without this, a bounce still running could go on changing a bubble that has just been hidden.
  core::ui_effects::stop(*this, "transition");
  if (shown) {
    pending_ = after(delay, [this] { pop(); });
  } else {
    visible = false;
  }
}

void SpeechBubble::pop() {
  context().sounds.play_sound("bubble_speach");
  // Shrunk before it turns visible, so the full-sized cloud does not flash up ahead of the bounce.
  place({.scale = 0.3, .visible = true});
  core::ui_effects::button_press_bounce(*this, {}, "transition");
}

}  // namespace quillbee::hub
