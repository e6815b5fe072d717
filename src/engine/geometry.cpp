/*
 * Computes bounds, affine maps and hit tests for the plane whose y axis points down. A `Transform`
 * keeps the images of the two axes apart from the origin, and composition, inversion and
 * `rotate_about` all build on that split. Bounds of mapped rectangles come from `enclosing`, which
 * grows an empty rectangle at the first point by `united`.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quillbee {

Rect Rect::enclosing(std::span<const Point> points) {
  if (points.empty()) return {};
  // Starting from a default `Rect` instead would always include (0, 0).
  Rect rect = at(points.front(), {});
  for (const Point point : points) rect = rect.united(at(point, {}));
  return rect;
}

Rect Rect::intersected(const Rect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Rect Rect::united(const Rect& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

bool Circle::contains(Point point) const { return distance(centre, point) < radius; }

Transform Transform::of(Point position, double rotation, Point scale) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const double cos = std::cos(to_radians(rotation));
  const double sin = std::sin(to_radians(rotation));
  // At 90 degrees the x axis becomes (0, 1), pointing down, which is clockwise on screen.
  return {Point{cos, sin} * scale.x, Point{-sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  return Rect::enclosing(std::array{apply(Point{rect.left, rect.top}), apply(Point{rect.right, rect.top}),
                                    apply(Point{rect.left, rect.bottom}), apply(Point{rect.right, rect.bottom})});
}

Transform Transform::operator*(const Transform& inner) const {
  // Axes are directions, so they must not pick up this map's origin; only the inner origin goes
  // through the full `apply`.
  const auto direction = [this](Point p) { return x_axis * p.x + y_axis * p.y; };
  return {direction(inner.x_axis), direction(inner.y_axis), apply(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
  const double determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  // Rejects zero, subnormal, infinite and NaN determinants, so the divisions below stay
  // meaningful.
  if (!std::isnormal(determinant)) return std::nullopt;
  Transform result{Point{y_axis.y, -x_axis.y} / determinant, Point{-y_axis.x, x_axis.x} / determinant, {}};
  // `result` still has a zero origin here, so this applies only its axes. For scale 2 and origin
  // (10, 0) it gives (-5, 0), and (12, 0) maps back to (1, 0).
  result.origin = -result.apply(origin);
  return result;
}

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double angle_between(Point from, Point to) { return to_degrees(std::atan2(to.y - from.y, to.x - from.x)); }

double to_radians(double degrees) { return degrees * std::numbers::pi / 180; }

double to_degrees(double radians) { return radians * 180 / std::numbers::pi; }

Point rotate_about(Point point, Point pivot, double degrees) {
  return Transform::of(pivot, degrees).apply(point - pivot);
}

bool polygon_contains(std::span<const Point> polygon, Point point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i];
    const Point b = polygon[(i + 1) % polygon.size()];
    // Counts edges crossed by a ray to the right; an odd number means inside. Using `>` on both
    // ends counts a shared corner once and skips level edges, which would divide by zero below.
    const bool spans_row = (a.y > point.y) != (b.y > point.y);
    if (spans_row && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

}  // namespace quillbee
