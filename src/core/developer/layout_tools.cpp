/*
 * Draws a labelled grid, lets objects be dragged with a readout of their position, and gathers
 * touched points into an outline. What must last from one touch to the next is held in the touch
 * handlers themselves: the grip and the readout of a drag, or the points so far. Points are
 * flattened for the log and for saving, and paired up again for drawing.
 */
#include "core/developer/layout_tools.h"

#include <fmt/format.h>

#include "core/context.h"
#include "core/developer/small_print.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

constexpr int most_grid_lines = 100;

// Lines from edge to edge, one step apart along the coordinate.
void add_grid_lines(Group& grid, double Point::*coordinate, Point step) {
  const Rect screen = grid.engine().screen.visible();
  Point from = screen.point_at(anchors::top_left);
  Point to = screen.point_at(anchors::bottom_right);
  const double first = from.*coordinate;
  const double last = to.*coordinate;
  const double middle = Screen::centre.*coordinate;
  // The cap also ends the loop for a step of zero or less, with which `place` would not get past
  // `last`. A step of 2 covers 198 units before the lines run out.
  for (int i = 0; i < most_grid_lines; ++i) {
    const double place = first + i * (step.*coordinate);
    if (place > last) return;
    // The other coordinate keeps the screen's edges: with `&Point::x` both ends share an x, which
    // makes a vertical line.
    from.*coordinate = to.*coordinate = place;
    // The comparison is exact, so a landmark shows red when a step lands on it: steps of 20 from 0
    // meet a middle of 160, but not one of 150.
    const bool is_landmark = place == 0 || place == middle || place == 2 * middle;
    grid.add<Line>(std::vector{from, to}, Stroke{is_landmark ? colors::red : Color{1, 1, 1, 0.5}, 1});
    add_small_print(grid, fmt::format("{:g}", place), {.position = from, .size = 6});
  }
}

// The lines share one group, so that destroying it clears the whole readout.
Group& add_readout(Group& stage, const std::string& id, Point place) {
  Group& readout = stage.add_group();
  double y = 50;
  for (const std::string& line : {"id: " + id, fmt::format("x: {:g}", place.x), fmt::format("y: {:g}", place.y)}) {
    add_small_print(readout, line, {{300, y}, anchors::centre});
    y += 10;
  }
  return readout;
}

}  // namespace

Group& grid(Engine& engine, Point step) {
  Group& lines = engine.stage.add_group();
  add_grid_lines(lines, &Point::x, step);
  add_grid_lines(lines, &Point::y, step);
  return lines;
}

void show_coords(const Context& context, Node& object, const std::string& id, Point offset) {
  if (!context.tivoro_settings.debug) return;
  object.on_touch(object, [&object, id, offset, grip = Point{}, readout = Ref<Group>{}](const auto& touch) mutable {
    // Taken into the parent's coordinates, which are those of `object.position`. An object at 100
    // touched at 110 has a grip of 10, so a finger at 150 puts it at 140 and it doesn't jump.
    const Point finger = object.parent()->content_to_local(touch.position);
    if (touch.began()) {
      object.take_focus();
      grip = finger - object.position;
    }
    if (!object.has_focus()) return false;
    object.position = finger - grip;
    // Each move replaces the readout; when the touch finishes, none is put back.
    readout.destroy();
    if (touch.finished()) {
      object.release_focus();
    } else {
      readout = add_readout(object.engine().stage, id, object.position + offset);
    }
    return true;
  });
}

std::vector<double> polygon2outline(std::span<const Point> polygon) {
  std::vector<double> outline;
  for (const Point point : polygon) outline.insert(outline.end(), {point.x, point.y});
  return outline;
}

std::vector<Point> outline2polygon(std::span<const double> outline) {
  std::vector<Point> polygon;
  // Testing `i + 1` drops an unpaired last number, so five numbers give two points, and it holds
  // for an empty list too.
  for (size_t i = 0; i + 1 < outline.size(); i += 2) polygon.emplace_back(outline[i], outline[i + 1]);
  return polygon;
}

Line& draw_outline(Group& parent, std::span<const double> outline) {
  return parent.add<Line>(outline2polygon(outline));
}

Line& create_polygon(const Context& context, const PolygonOptions& options) {
  Group& holder = options.group ? *options.group : context.engine.stage;
  auto& line = holder.add<Line>(std::vector<Point>{}, Stroke{options.color, 1});
  // The options are copied, since the caller's may be a temporary. The context is held by
  // reference and has to outlive the line.
  line.listen<TouchEvent>([&context, &line, options, points = std::vector<Point>{}](const TouchEvent& touch) mutable {
    if (touch.phase != TouchPhase::ended) return;
    line.append(points.emplace_back(line.content_to_local(touch.position)));
    const std::vector<double> outline = polygon2outline(points);
    if (options.terminal) context.engine.system.log(fmt::format("{}", fmt::join(outline, ", ")));
    // The whole outline is saved again after each point, so there is no closing step to remember.
    if (options.filename) context.utils.saveTable(outline, *options.filename + ".json");
  });
  return line;
}

}  // namespace quillbee::core
