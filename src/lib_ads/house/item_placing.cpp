/*
 * Turns the placement rules of a creative's template into a node's position and anchor.
 * `place_item` takes one of three ways: fixed coordinates, alignment within a block, or a pin to a
 * block's edge. The offset comes next, and the push back into the view comes last, so that it has
 * the final word. `apply_custom_params` overwrites single properties and so undoes placing if it
 * runs afterwards with a position or an anchor.
 */
#include "lib_ads/house/item_placing.h"

#include <algorithm>

#include "engine/figure.h"

namespace quillbee::lib_ads::house {
namespace {

// A rectangle's extent along one axis.
struct Span {
  double low;
  double high;

  double length() const { return high - low; }
  double middle() const { return (low + high) / 2; }
};

Span across(const Rect& rect) { return {rect.left, rect.right}; }
Span down(const Rect& rect) { return {rect.top, rect.bottom}; }

struct Spot {
  double position;
  double anchor;
};

Spot fixed(const AxisRule& rule) { return {rule.fixed, rule.anchor.value_or(0.5)}; }

// An item that is pinned to neither edge sits on the view's centre line, whatever its block.
Spot pinned(const AxisRule& rule, Span block) {
  // The default anchor follows the edge, 0 at the low one and 1 at the high one, so the item
  // extends from the edge into its block.
  switch (rule.pin) {
    case AxisRule::Pin::low_edge: return {block.low, rule.anchor.value_or(0)};
    case AxisRule::Pin::high_edge: return {block.high, rule.anchor.value_or(1)};
    case AxisRule::Pin::none: break;
  }
  return {0, rule.anchor.value_or(0.5)};
}

void put(Node& node, Spot x, Spot y) {
  node.position = {x.position, y.position};
  node.anchor = {x.anchor, y.anchor};
}

// What is aligned is the middle of what shows, wherever the node's origin lies.
void align(Node& node, const ItemPlacement& placement) {
  // With a block from 0 to 100, an item 20 long and `align` 1, the middle goes to 10 + 80 = 90
  // when `space` is set, and the item ends at the block's edge. Without `space` it goes to 100,
  // and half of the item sticks out. An item longer than its block has no room to move, so with
  // `space` it starts at the block's low edge whatever `align` says.
  const auto way = [&placement](const AxisRule& rule, Span item, Span block) {
    const double kept_inside = placement.space ? item.length() : 0;
    return block.low + kept_inside / 2 + std::max(0.0, block.length() - kept_inside) * rule.align - item.middle();
  };
  const Rect bounds = node.bounds_in_parent();
  node.position += {way(placement.across, across(bounds), across(placement.block)),
                    way(placement.down, down(bounds), down(placement.block))};
}

// In a view from 0 to 100, an item from 90 to 120 moves by -20, and one that already fits moves by
// 0. If it sticks out on both sides the low edge wins: -10 to 120 becomes 0 to 130.
double way_back_inside(Span item, Span view) {
  return item.low < view.low ? view.low - item.low : std::min(0.0, view.high - item.high);
}

}  // namespace

void place_item(Node& node, const ItemPlacement& placement, const Rect& view) {
  if (!placement.relative) {
    put(node, fixed(placement.across), fixed(placement.down));
  } else if (node.as_group() || placement.block_align) {
    align(node, placement);
  } else {
    put(node, pinned(placement.across, across(placement.block)), pinned(placement.down, down(placement.block)));
  }
  node.position += placement.offset;

  if (!placement.fix_coords) return;
  // Measured only now, because the bounds must include the position and offset set above.
  const Rect bounds = node.content_bounds();
  node.position += {way_back_inside(across(bounds), across(view)), way_back_inside(down(bounds), down(view))};
}

void apply_custom_params(Node& node, const CustomParams& params) {
  // A parameter that was not given writes the property's own value back, which leaves it
  // unchanged.
  const auto set = [](auto& property, const auto& given) { property = given.value_or(property); };
  set(node.position.x, params.x);
  set(node.position.y, params.y);
  set(node.anchor.x, params.anchorX);
  set(node.anchor.y, params.anchorY);
  set(node.scale.x, params.xScale);
  set(node.scale.y, params.yScale);
  set(node.rotation, params.rotation);
  set(node.alpha, params.alpha);
  set(node.visible, params.visible);
  if (auto* figure = dynamic_cast<Figure*>(&node)) set(figure->color, params.color);
}

}  // namespace quillbee::lib_ads::house
