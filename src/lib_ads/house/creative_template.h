// How a house ad is laid out, on a screen of any size. The origin is the centre of the view.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/plugins.h"
#include "engine/effects.h"
#include "engine/geometry.h"

namespace quillbee::lib_ads::house {

struct ImageItem {
  std::string asset;  // a key of the creative's assets
  Size size;
};

struct RectItem {
  Size size;
  Color color;
};

// Lengths along the line are measured from its left end.
struct RatingItem {
  double item_width = 205;
  double stars_min_x = 7;
  double stars_max_x = 74;
  double stars_scale = 0.695;
  double text_min_x = 81;
  double text_offset_x = 14;
  double text_offset_y = 3;
  double font_size = 15;
  Color font_color{191 / 255.0, 191 / 255.0, 191 / 255.0};
};

// Draws nothing, but places and equips something that earlier items have made.
struct ControlItem {
  std::string object;     // "layers", "groups" or "items"
  std::string object_id;  // a name, or an item's place in the stacking order, from 1
};

// How an item is placed across, or down.
struct AxisRule {
  enum class Pin { none, low_edge, high_edge };

  double fixed = 0;
  std::optional<double> anchor;
  double align = 0.5;  // a fraction of the block
  Pin pin = Pin::none;
};

struct ItemPlacement {
  bool relative = false;
  Rect block;                // what a relative item is placed in
  bool block_align = false;  // a figure is aligned as a group is, not pinned
  bool space = false;        // aligning keeps the item's edges inside the block, not just its centre
  AxisRule across;
  AxisRule down;
  Point offset;
  bool fix_coords = false;  // pushed back inside the view
};

// Set last, over whatever the placing has done.
struct CustomParams {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> anchorX;
  std::optional<double> anchorY;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<bool> visible;
  std::optional<Color> color;
};

enum class TouchRole {
  close,
  action,  // leads to the advertised app
  block,   // only takes the touch
};

struct TemplateItem {
  double z = 1;
  std::string layer;
  Point layer_offset;
  std::optional<std::string> group;  // within the layer
  Point group_offset;
  std::variant<std::monostate, ImageItem, RectItem, RatingItem, ControlItem> content;
  ItemPlacement placement;
  std::optional<TouchRole> touch_id;
  Effect effect;
  CustomParams custom_params;
};

struct CreativeTemplate {
  Size view_size;
  std::vector<TemplateItem> items;  // bottom to top
};

// Nothing for a record without a layout, or with an absurd number of items. A value of the wrong kind reads as absent.
std::optional<CreativeTemplate> read_template(const Json& record, Size view_size);

// The strips that a layout cuts the view into, from the top or from the left.
std::vector<Rect> read_blocks(const Json& layout, Size view_size);

}  // namespace quillbee::lib_ads::house
