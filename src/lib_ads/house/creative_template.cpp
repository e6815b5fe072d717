#include "lib_ads/house/creative_template.h"

#include <algorithm>

#include "lib_ads/json_members.h"

namespace quillbee::lib_ads::house {
namespace {

using core::field;

constexpr size_t most_items = 200;
// Far beyond any screen, yet no sum or product of such numbers overflows.
constexpr double largest_measure = 1e5;
constexpr double default_blur = 64;

std::optional<double> measure_in(const Json& record, std::string_view key) {
  const auto number = number_in(record, key);
  return number ? std::optional(std::clamp(*number, -largest_measure, largest_measure)) : std::nullopt;
}

Point point_in(const Json& record, const std::string& stem) {
  return {measure_in(record, stem + "_x").value_or(0), measure_in(record, stem + "_y").value_or(0)};
}

// A grey, or red, green and blue; either may be followed by an alpha.
std::optional<Color> color_in(const Json& record, std::string_view key) {
  const Json::array_t& list = core::as_list(field(record, key));
  if (list.empty()) return std::nullopt;
  const auto part = [&list](size_t index) {
    return index < list.size() ? std::clamp(core::loose_number(list[index]).value_or(1), 0.0, 1.0) : 1.0;
  };
  return list.size() < 3 ? Color{part(0), part(0), part(0), part(1)} : Color{part(0), part(1), part(2), part(3)};
}

RatingItem read_rating(const Json& item) {
  RatingItem rating;
  const auto read = [&item](double& value, std::string_view key) { value = measure_in(item, key).value_or(value); };
  read(rating.item_width, "item_width");
  read(rating.stars_min_x, "stars_min_x");
  read(rating.stars_max_x, "stars_max_x");
  read(rating.stars_scale, "stars_scale");
  read(rating.text_min_x, "text_min_x");
  read(rating.text_offset_x, "text_offset_x");
  read(rating.text_offset_y, "text_offset_y");
  read(rating.font_size, "font_size");
  rating.font_color = color_in(item, "font_color").value_or(rating.font_color);
  return rating;
}

decltype(TemplateItem::content) read_content(const Json& item, Size view) {
  const std::string type = text_in(item, "type").value_or("image");
  const Size size{measure_in(item, "w").value_or(view.width), measure_in(item, "h").value_or(view.height)};
  if (const auto asset = text_in(item, "asset"); asset && type == "image") return ImageItem{*asset, size};
  if (type == "rect") return RectItem{size, color_in(item, "color").value_or(colors::white)};
  if (type == "rating") return read_rating(item);
  if (type == "control")
    return ControlItem{text_in(item, "object").value_or(""), text_in(item, "object_id").value_or("")};
  return {};
}

AxisRule read_axis(const Json& item, const std::string& axis, std::string_view low_edge, std::string_view high_edge) {
  AxisRule rule{.fixed = measure_in(item, axis).value_or(0), .anchor = measure_in(item, "anchor_" + axis)};
  rule.align = measure_in(item, "align_" + axis).value_or(rule.align);
  if (has_value(item, low_edge)) {
    rule.pin = AxisRule::Pin::low_edge;
  } else if (has_value(item, high_edge)) {
    rule.pin = AxisRule::Pin::high_edge;
  }
  return rule;
}

ItemPlacement read_placement(const Json& item, const std::vector<Rect>& blocks, Size view) {
  const bool drawn_in_group = text_in(item, "group") && text_in(item, "type") != "control";
  const int block = core::loose_int(field(item, "block")).value_or(0);
  return {.relative = text_in(item, "position") == "relative" && !drawn_in_group,
          .block = block >= 1 && block <= std::ssize(blocks) ? blocks[block - 1] : Rect::around({}, view),
          .block_align = has_value(item, "block_align"),
          .space = text_in(item, "align_mode") == "space",
          .across = read_axis(item, "x", "left", "right"),
          .down = read_axis(item, "y", "top", "bottom"),
          .offset = point_in(item, "offset"),
          .fix_coords = has_value(item, "fix_coords")};
}

std::optional<TouchRole> read_touch_role(const Json& item) {
  if (!has_value(item, "touch_id")) return std::nullopt;
  const auto id = text_in(item, "touch_id");
  if (id == "close") return TouchRole::close;
  return id == "action" ? TouchRole::action : TouchRole::block;
}

// The names are "monotone" {r, g, b, a}, "blur" {horizontal: {size}, vertical: {size}} and those of the engine's
// filters.
Effect read_named_effect(const std::string& name, const Json& params) {
  if (name == "monotone") {
    const auto part = [&params](std::string_view key) {
      return std::clamp(number_in(params, key).value_or(1), 0.0, 1.0);
    };
    return Monotone{{part("r"), part("g"), part("b"), part("a")}};
  }
  if (name == "blur") {
    const auto size = [&params](std::string_view axis) { return measure_in(field(params, axis), "size"); };
    return Blur{size("horizontal").value_or(Blur{}.horizontal), size("vertical").value_or(Blur{}.vertical)};
  }
  Filter filter{name};
  for (const auto& entry : params.items()) {
    if (const auto value = core::loose_number(entry.value())) filter.parameters[entry.key()] = *value;
  }
  return filter;
}

Effect read_effect(const Json& item) {
  if (has_value(item, "blur")) {
    const double size = measure_in(item, "blur").value_or(default_blur);
    return Blur{size, size};
  }
  const Json& effect = field(item, "effect");
  const auto name = text_in(effect, "name");
  return name ? read_named_effect(*name, field(effect, "params")) : Effect{};
}

CustomParams read_custom_params(const Json& params) {
  return {.x = measure_in(params, "x"),
          .y = measure_in(params, "y"),
          .anchorX = measure_in(params, "anchorX"),
          .anchorY = measure_in(params, "anchorY"),
          .xScale = measure_in(params, "xScale"),
          .yScale = measure_in(params, "yScale"),
          .rotation = measure_in(params, "rotation"),
          .alpha = measure_in(params, "alpha"),
          .visible = core::as_bool(field(params, "visible")),
          .color = color_in(params, "color")};
}

TemplateItem read_item(const Json& item, const std::vector<Rect>& blocks, Size view) {
  return {.z = number_in(item, "z").value_or(1),
          .layer = text_in(item, "layer").value_or("main"),
          .layer_offset = point_in(item, "layer"),
          .group = text_in(item, "group"),
          .group_offset = point_in(item, "group"),
          .content = read_content(item, view),
          .placement = read_placement(item, blocks, view),
          .touch_id = read_touch_role(item),
          .effect = read_effect(item),
          .custom_params = read_custom_params(field(item, "custom_params"))};
}

}  // namespace

std::vector<Rect> read_blocks(const Json& layout, Size view_size) {
  const std::string type = text_in(layout, "type").value_or("portrait");
  if (type != "portrait" && type != "landscape") return {};
  const bool portrait = type == "portrait";
  const auto low = portrait ? &Rect::top : &Rect::left;
  const auto high = portrait ? &Rect::bottom : &Rect::right;

  std::vector<Rect> blocks;
  Rect rest = Rect::around({}, view_size);
  for (const Json& entry : core::as_list(field(layout, "blocks"))) {
    const double length = number_in(entry, portrait ? "h" : "w").value_or(0);
    Rect& block = blocks.emplace_back(rest);
    if (length <= 0 || length >= rest.*high - rest.*low) break;
    rest.*low += length;
    block.*high = rest.*low;
  }
  if (blocks.empty()) blocks.push_back(rest);
  return blocks;
}

std::optional<CreativeTemplate> read_template(const Json& record, Size view_size) {
  const Json& layout = field(record, "layout");
  const Json& items = field(layout, "items");
  if (!layout.is_object() || items.size() > most_items) return std::nullopt;

  const std::vector<Rect> blocks = read_blocks(layout, view_size);
  CreativeTemplate result{.view_size = view_size};
  for (const Json& item : items) {
    if (item.is_object()) result.items.push_back(read_item(item, blocks, view_size));
  }
  std::ranges::stable_sort(result.items, {}, &TemplateItem::z);
  return result;
}

}  // namespace quillbee::lib_ads::house
