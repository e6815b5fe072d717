// Aids for placing things by eye. Each is called from a scene while it is being worked on, and taken out again.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/group.h"
#include "engine/shape.h"

namespace quillbee::core {

struct Context;

// Numbered lines over the screen; those at the edges and the middle of the content area are red.
Group& grid(Engine& engine, Point step = {20, 20});
// In debug runs, lets a finger drag the object, and meanwhile shows its position plus the offset.
void show_coords(const Context& context, Node& object, const std::string& id, Point offset = {});

// An outline is a polygon's coordinates in one flat list: x, y, x, y.
std::vector<double> polygon2outline(std::span<const Point> polygon);
std::vector<Point> outline2polygon(std::span<const double> outline);
Line& draw_outline(Group& parent, std::span<const double> outline);

struct PolygonOptions {
  Group* group = nullptr;  // holds the line, and gives its coordinates; by default the stage
  Color color = colors::red;
  bool terminal = false;                // logs the points
  std::optional<std::string> filename;  // saves their outline, under this name and ".json"
};

// Every touch that nothing else takes adds the point where it ends, until the line is destroyed.
Line& create_polygon(const Context& context, const PolygonOptions& options = {});

}  // namespace quillbee::core
