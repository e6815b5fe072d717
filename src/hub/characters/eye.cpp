/*
 * Moves a pupil around its resting place, after either a node or the player's touches. Both
 * sources use the same listener, so starting one ends the other, and both pass their points to
 * updateEye, which limits how far the pupil goes. A short transition brings it back, and the next
 * point cancels that transition. A pair places two such eyes edge to edge and blinks by squeezing
 * its own height.
 */
#include "hub/characters/eye.h"

#include "engine/image.h"
#include "engine/shape.h"

namespace quillbee::hub {
namespace {

// The anchor is the edge where the two eyes meet, so the left eye is given its right edge and the
// right eye its left. A radius of 50 is filled in when none is given, because the eye needs an
// extent for that edge to refer to.
Eye& add_paired_eye(Group& pair, EyeParams params, Point inner_edge) {
  params.center = {};
  params.force_target_mode = false;
  params.white_size = params.white_size.value_or(50);
  auto& eye = pair.add<Eye>(params);
  eye.anchor = inner_edge;
  return eye;
}

}  // namespace

Eye::Eye(Group& parent, const EyeParams& params)
    : Group(parent), center_(params.center), follow_distance_(params.follow_distance) {
  anchor_children = true;
  add_white(params);
  add_black(params);
  if (params.target) {
    follow_target(*params.target);
  } else if (!params.force_target_mode) {
    follow_touches(params.touch_target);
  }
}

void Eye::add_white(const EyeParams& params) {
  if (params.white_image) {
    add_image(*params.white_image, params.white_image_size, {.position = center_, .visible = false});
  } else if (params.white_size) {
    auto& white = add<Disc>(*params.white_size);
    white.stroke = {.color = colors::black, .width = params.stroke};
    white.visible = false;
  }
}

void Eye::add_black(const EyeParams& params) {
  if (params.black_image) {
    black_ = &add_image(*params.black_image, params.black_image_size);
  } else {
    black_ = &add<Disc>(params.black_size, colors::black);
  }
  black_->position = center_;
}

void Eye::updateEye(Point point) {
  return_.cancel();
  const Point local = content_to_local(point);
  const double reach = distance({}, local);
  // A point too far away is pulled in along its own direction: with a limit of 20, (30, 40) lies
  // 50 away and becomes (12, 16). A point at the origin is never divided by its zero distance,
  // since it fails the comparison.
  black_->position = reach > follow_distance_ ? local * (follow_distance_ / reach) : local;
}

void Eye::center_eye() {
  return_.cancel();
  return_ = animate(*black_, {.position = center_, .time = 100ms});
}

void Eye::swap_target(Follow kind, Node* node) {
  listener_.cancel();
  // Without a node the old listener is gone and the pupil stays where it was; centring it is left
  // to the caller.
  if (!node) return;
  if (kind == Follow::target) {
    follow_target(*node);
  } else {
    follow_touches(node);
  }
}

void Eye::follow_target(Ref<Node> target) {
  listener_ = each_frame([this, target = std::move(target)] {
    if (target) updateEye(target->position);
  });
}

// A node has room for one touch listener only, and both eyes of a pair watch the same node: so they listen
// to the screen, and never take a touch.
void Eye::follow_touches(Node* within) {
  // No node at all means that touches anywhere count. A node that has since gone is a different
  // case: its empty reference matches no touch.
  const auto area = within ? std::optional<Ref<Node>>(*within) : std::nullopt;
  listener_ = listen<TouchEvent>([this, area](const TouchEvent& touch) {
    if (touch.finished()) {
      center_eye();
    } else if (!area || (*area && (*area)->content_bounds().contains(touch.position))) {
      updateEye(touch.position);
    }
  });
}

EyePair::EyePair(Group& parent, const EyeParams& left, const EyeParams& right)
    : Group(parent),
      left_eye(add_paired_eye(*this, left, anchors::right)),
      right_eye(add_paired_eye(*this, right, anchors::left)) {}

void EyePair::blink(Callback callback) {
  blink_transition_.cancel();
  // A blink may interrupt another halfway, so the height is reset before it is squeezed again.
  scale.y = 1;
  blink_transition_ = animate(*this, {.y_scale = 0.1, .time = 75ms}, [this, callback = std::move(callback)] {
    blink_transition_ = animate(*this, {.y_scale = 1, .time = 100ms});
    if (callback) callback();
  });
}

}  // namespace quillbee::hub
