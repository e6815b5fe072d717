/*
 * Turns a tree of nodes into a flat list of vertices, draws and stencils, parents before children.
 * Transform, alpha, stencil and window pass down in state_, which visit saves and restores around
 * each node. The drawing methods first drop what cannot show, then append vertices, then call
 * add_draw, which claims whatever was appended since the previous draw. That order matters:
 * vertices left without a draw would join the next one.
 */
#include "engine/painter.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tessellation.h"

namespace quillbee {
namespace {

// A quad that is no parallelogram is cut into a grid, or its picture would kink along the diagonal.
constexpr int distortion_cells = 8;

Point between(Point from, Point to, double fraction) { return from + (to - from) * fraction; }

// Values follow the order of the definition's parameters, not that of the filter's map. A name the
// definition lacks is ignored, and a parameter not given takes its initial value.
BoundFilter bound(const FilterDefinition& definition, const Filter& filter) {
  BoundFilter result{&definition};
  std::ranges::transform(definition.parameters, result.parameters.begin(), [&](const auto& parameter) {
    const auto given = filter.parameters.find(parameter.name);
    if (given == filter.parameters.end()) return static_cast<float>(parameter.initial);
    return static_cast<float>(std::clamp(given->second, parameter.min, parameter.max));
  });
  return result;
}

// A null effect matches none of the cases and gives no effect, as does a filter name that is not
// registered.
decltype(Draw::effect) bound(const Painter::Look& look, const Engine& engine) {
  if (const auto* monotone = std::get_if<Monotone>(look.effect)) return *monotone;
  if (const auto* blur = std::get_if<Blur>(look.effect); blur && look.texture_size != Size{}) {
    // Turns pixels into fractions of the texture: a horizontal blur of 8 on a texture 256 wide
    // becomes 0.03125.
    return BoundBlur{{blur->horizontal / look.texture_size.width, blur->vertical / look.texture_size.height}};
  }
  if (const auto* filter = std::get_if<Filter>(look.effect); filter && engine.filters.contains(filter->name)) {
    return bound(engine.filters.at(filter->name), *filter);
  }
  return {};
}

}  // namespace

Painter::Painter(const Engine& engine)
    : engine_(engine),
      state_{.window = engine.screen.whole},
      list_{.view = engine.screen.whole, .background = engine.background, .seconds = engine.clock.now() / 1s} {}

DrawList Painter::record(const Node& root) {
  Painter painter(root.engine());
  // Starts from the parent's transform, so a root inside the tree keeps its place on the screen.
  // Its ancestors' alpha, clips and masks are not applied.
  if (root.parent()) painter.state_.to_content = root.parent()->to_content();
  painter.visit(root);
  return std::move(painter.list_);
}

Painter::Quad Painter::quad_of(const Rect& rect, const Transform& transform) {
  return {transform.apply(Point{rect.left, rect.top}), transform.apply(Point{rect.left, rect.bottom}),
          transform.apply(Point{rect.right, rect.bottom}), transform.apply(Point{rect.right, rect.top})};
}

Painter::Look Painter::look_of(const Figure& figure) {
  return {.color = figure.color, .blend = figure.blend, .effect = &figure.effect};
}

void Painter::visit(const Node& node) {
  // Leaves out the whole subtree, whatever the children's own settings.
  if (!node.visible || node.alpha <= 0) return;
  const State outer = state_;
  state_.to_content = outer.to_content * node.to_parent();
  // An alpha above 1 is capped, so a child cannot undo its parent's fading: 0.5 times an alpha of
  // 3 stays 0.5.
  state_.alpha *= std::min(node.alpha, 1.0);
  node.paint(*this);
  if (const Group* group = node.as_group()) visit_children(*group);
  // Also drops the stencils and the narrowed window that visit_children set, so they do not reach
  // the siblings.
  state_ = outer;
}

void Painter::visit_children(const Group& group) {
  // Clip and mask add up: the mask's stencil takes the clip's as its outer one. The group's own
  // paint has already run and is not limited by either.
  if (group.clip && !limit_to(Rect::around({}, *group.clip), nullptr)) return;
  if (group.mask && !limit_to(group.mask->bounds(), group.mask->texture)) return;
  for (const Node* child : group.children()) visit(*child);
}

// False when nothing is left to see.
bool Painter::limit_to(const Rect& area, std::shared_ptr<Texture> texture) {
  // Maps the unit square onto the area, so its inverse tells where in the area a content point
  // lies, from 0 to 1. With no other transform, an area from 10 to 210 across puts x = 60 at 0.25.
  // An area without width or height has no inverse and shows nothing.
  const Transform from_unit{{area.width(), 0}, {0, area.height()}, {area.left, area.top}};
  const auto to_unit = (state_.to_content * from_unit).inverse();
  const Rect content_area = state_.to_content.apply(area);
  if (!to_unit || !can_show(content_area)) return false;

  list_.stencils.push_back({.to_unit = *to_unit, .texture = std::move(texture), .outer = state_.stencil});
  state_.stencil = static_cast<int>(list_.stencils.size()) - 1;
  // The window is upright, so around a rotated area it is only a loose bound, used to skip what
  // cannot show.
  state_.window = state_.window.intersected(content_area);
  return true;
}

bool Painter::can_show(const Rect& content_area) const {
  const Rect shown = state_.window.intersected(content_area);
  return shown.width() > 0 && shown.height() > 0;
}

Draw& Painter::add_draw(const Look& look) {
  // The new draw starts where the last one ended: after a draw with first vertex 6 and count 6 it
  // starts at 12, and with 18 vertices in the list it takes 6.
  const int first = list_.draws.empty() ? 0 : list_.draws.back().first_vertex + list_.draws.back().vertex_count;
  Color color = look.color;
  color.alpha = std::min(color.alpha, 1.0) * state_.alpha;
  // The returned reference holds only until the next draw is added, as the list may move when it
  // grows.
  return list_.draws.emplace_back(Draw{.color = color,
                                       .blend = look.blend,
                                       .effect = bound(look, engine_),
                                       .repeat = look.repeat,
                                       .stencil = state_.stencil,
                                       .first_vertex = first,
                                       .vertex_count = static_cast<int>(list_.vertices.size()) - first});
}

void Painter::picture(const std::shared_ptr<Texture>& texture, const Quad& quad, const Look& look, const Rect& source) {
  Quad placed;
  std::ranges::transform(quad, placed.begin(), [&](Point corner) { return state_.to_content.apply(corner); });
  if (look.color.alpha <= 0 || !can_show(Rect::enclosing(placed))) return;

  // The diagonals of a parallelogram share their midpoint, so the sums of opposite corners agree.
  // Moving the bottom right corner of a unit square to (2, 1) makes them (2, 1) and (1, 1), and
  // the quad is cut into 8 by 8 cells, or 384 vertices.
  const bool is_parallelogram = distance(placed[0] + placed[2], placed[1] + placed[3]) < 1e-3;
  const int cells = is_parallelogram ? 1 : distortion_cells;
  const auto vertex = [&](int column, int row) {
    const Point at = Point{column, row} / cells;
    // Goes along the top and bottom edges by x, then between those two points by y. Neighbouring
    // cells compute the same shared corners, so no gap opens between them.
    const Point point = between(between(placed[0], placed[3], at.x), between(placed[1], placed[2], at.x), at.y);
    const Point texel = source.point_at(at);
    return Vertex{static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(texel.x),
                  static_cast<float>(texel.y), 1};
  };
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      const Vertex top_left = vertex(column, row);
      const Vertex bottom_right = vertex(column + 1, row + 1);
      list_.vertices.insert(list_.vertices.end(), {top_left, vertex(column, row + 1), bottom_right, top_left,
                                                   bottom_right, vertex(column + 1, row)});
    }
  }
  Draw& draw = add_draw(look);
  draw.texture = texture;
  draw.is_quad = is_parallelogram;
}

void Painter::frame(const Picture& sheet, Size sheet_size, const Rect& frame, const Quad& quad, Look look) {
  // From the middle of its first pixels to the middle of its last, where smoothing mixes in no neighbour.
  const Size pixels = sheet.size * sheet.density;
  const Point inset{0.5 / pixels.width, 0.5 / pixels.height};
  // Has to be set before the draw is made, since a blur without a texture size is dropped.
  look.texture_size = sheet_size;
  // On a sheet 100 units wide with 200 pixels across, a frame from 10 to 20 reads from 0.1025 to
  // 0.1975.
  picture(sheet.texture, quad, look,
          {frame.left / sheet_size.width + inset.x, frame.top / sheet_size.height + inset.y,
           frame.right / sheet_size.width - inset.x, frame.bottom / sheet_size.height - inset.y});
}

void Painter::fill(std::span<const Point> outline, const Look& look) {
  if (look.color.alpha <= 0 || !can_show(state_.to_content.apply(Rect::enclosing(outline)))) return;
  // The third argument is the size of one screen pixel in content units: 0.5 at 2 pixels per unit.
  tessellate_fill(outline, state_.to_content, 1 / engine_.screen.pixels_per_unit, list_.vertices);
  add_draw(look);
}

void Painter::stroke(std::span<const Point> outline, bool closed, const Stroke& stroke, Blend blend) {
  if (stroke.width <= 0 || stroke.color.alpha <= 0) return;
  // Growing the bounds keeps a straight horizontal or vertical line, whose own bounds have no area
  // and would count as out of sight.
  if (!can_show(state_.to_content.apply(Rect::enclosing(outline).grown(stroke.width)))) return;
  tessellate_stroke(outline, closed, stroke.width, state_.to_content, 1 / engine_.screen.pixels_per_unit,
                    list_.vertices);
  add_draw({.color = stroke.color, .blend = blend});
}

}  // namespace quillbee
