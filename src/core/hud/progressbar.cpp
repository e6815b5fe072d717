/*
 * Puts an unlit and a lit picture at each place in the row and shows one of the two, depending on
 * the score. The number of pairs is itself the score needed, so it is settled at construction.
 */
#include "core/hud/progressbar.h"

#include <algorithm>

#include "core/hud/interface_images.h"

namespace quillbee::core {
namespace {

constexpr Size indicator_size{15, 25};
constexpr double indicator_pitch = 16;

}  // namespace

Progressbar::Progressbar(Group& parent, Context& context, int score_needed) : Object(parent, context) {
  anchor_children = true;
  anchor = anchors::top;
  for (int i = 0; i < score_needed; ++i) {
    const Placement place{.position = Point{i * indicator_pitch, 0}};
    indicators_.push_back({&add_image(interface_image("progressbar_indicator_11.png"), indicator_size, place),
                           &add_image(interface_image("progressbar_indicator_12.png"), indicator_size, place)});
  }
  update();
}

bool Progressbar::update(int score) {
  // Of 10 indicators, a score of 12 lights 10 and -1 lights none.
  score_ = std::clamp(score, 0, score_needed());
  for (int i = 0; i < score_needed(); ++i) {
    indicators_[i].on->visible = i < score_;
    indicators_[i].off->visible = i >= score_;
  }
  return score_ == score_needed();
}

}  // namespace quillbee::core
