/*
 * Builds each shape's outline as a list of points, then paints it. Every constructor here ends in
 * the Shape one, which keeps the points, so bounds, fill, stroke and the polygon's hit test read
 * the same list. A disc is a square whose corner radius is half its side. Boxes, discs and
 * polygons lie around their own origin, while a line keeps its points as given.
 */
#include "engine/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/painter.h"

namespace quillbee {
namespace {

// A quarter of a circle, clockwise, in so many steps that no screen shows their corners.
void append_quarter(std::vector<Point>& outline, Point centre, double radius, double from_degrees) {
  // Radius 4 gives 6 steps and radius 100 gives 30; the limits are 4 and 48.
  const int steps = static_cast<int>(std::clamp(3 * std::sqrt(std::max(radius, 0.0)), 4.0, 48.0));
  // Both ends are included, so the quarters of a disc repeat the point where they meet.
  for (int step = 0; step <= steps; ++step) {
    const double angle = to_radians(from_degrees + 90.0 * step / steps);
    outline.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
  }
}

std::vector<Point> rectangle_outline(Size size, double corner_radius) {
  const Rect box = Rect::around({}, {std::abs(size.width), std::abs(size.height)});
  // The box is centred on the origin, so its right and bottom are half its sides: 100 by 40 holds
  // a radius of 50 down to 20.
  const double radius = std::min({corner_radius, box.right, box.bottom});
  if (radius <= 0) return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};

  const Rect centres = box.grown(-radius);
  std::vector<Point> outline;
  append_quarter(outline, {centres.right, centres.bottom}, radius, 0);
  append_quarter(outline, {centres.left, centres.bottom}, radius, 90);
  append_quarter(outline, {centres.left, centres.top}, radius, 180);
  append_quarter(outline, {centres.right, centres.top}, radius, 270);
  return outline;
}

std::vector<Point> centred(std::vector<Point> corners) {
  // The middle of the bounds, not the mean of the corners: (0,0), (10,0), (0,10) become (-5,-5),
  // (5,-5), (-5,5).
  const Point centre = Rect::enclosing(corners).centre();
  for (Point& corner : corners) corner -= centre;
  return corners;
}

}  // namespace

Shape::Shape(Group& parent, std::vector<Point> outline, Color fill, bool closed)
    : Figure(parent), outline_(std::move(outline)), closed_(closed) {
  color = fill;
}

void Shape::paint(Painter& painter) const {
  // The fill goes first, so that the inner half of the stroke lies over it.
  if (closed_) painter.fill(outline_, Painter::look_of(*this));
  painter.stroke(outline_, closed_, stroke, blend);
}

Rectangle::Rectangle(Group& parent, Size size, Color fill, double corner_radius)
    : Shape(parent, rectangle_outline(size, corner_radius), fill) {}

Rectangle::Rectangle(Group& parent, const Rect& area, Color fill, double corner_radius)
    : Rectangle(parent, area.size(), fill, corner_radius) {
  position = area.centre();
}

Disc::Disc(Group& parent, double radius, Color fill)
    : Shape(parent, rectangle_outline({2 * radius, 2 * radius}, radius), fill) {}

// The outline starts at angle 0, so the right edge of its bounds is the exact radius.
bool Disc::covers(Point local) const { return distance({}, local) <= local_bounds().right; }

Polygon::Polygon(Group& parent, std::vector<Point> corners, Color fill)
    : Shape(parent, centred(std::move(corners)), fill) {}

bool Polygon::covers(Point local) const { return polygon_contains(outline_, local); }

Line::Line(Group& parent, std::vector<Point> points, Stroke line_stroke)
    : Shape(parent, std::move(points), colors::transparent, false) {
  stroke = line_stroke;
}

}  // namespace quillbee
