// Plane geometry. Lengths are content units, y grows downwards and angles are degrees, clockwise.
#pragma once

#include <concepts>
#include <optional>
#include <span>

namespace quillbee {

template <typename T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto across, Number auto down) : x(across), y(down) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  constexpr bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto across, Number auto down) : width(across), height(down) {}

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Point top_left, Size size) {
    return {top_left.x, top_left.y, top_left.x + size.width, top_left.y + size.height};
  }
  static constexpr Rect around(Point centre, Size size) {
    return at({centre.x - size.width / 2, centre.y - size.height / 2}, size);
  }
  // The smallest rectangle that holds the points; empty at the origin when there are none.
  static Rect enclosing(std::span<const Point> points);

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  // The point at the given fractions of the width and the height.
  constexpr Point point_at(Point fraction) const { return {left + width() * fraction.x, top + height() * fraction.y}; }
  constexpr Point centre() const { return point_at({0.5, 0.5}); }
  // The edges count as inside.
  constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
  constexpr Rect grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  Rect united(const Rect& other) const;
  // What both cover; its width or height is negative when they lie apart.
  Rect intersected(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

struct Circle {
  Point centre;
  double radius = 0;

  // A point exactly on the rim is outside.
  bool contains(Point point) const;
};

// The nine reference points, as fractions of a width and a height.
namespace anchors {
inline constexpr Point top_left{0, 0};
inline constexpr Point top{0.5, 0};
inline constexpr Point top_right{1, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottom_left{0, 1};
inline constexpr Point bottom{0.5, 1};
inline constexpr Point bottom_right{1, 1};
}  // namespace anchors

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Point x_axis{1, 0};
  Point y_axis{0, 1};
  Point origin;

  // Scales, then turns, then moves.
  static Transform of(Point position, double rotation = 0, Point scale = {1, 1});

  constexpr Point apply(Point p) const { return origin + x_axis * p.x + y_axis * p.y; }
  // The upright rectangle around the mapped corners.
  Rect apply(const Rect& rect) const;
  // The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  // Nothing when a scale is zero.
  std::optional<Transform> inverse() const;
};

double distance(Point a, Point b);
// The direction from one point to another, from -180 to 180; 0 points right and 90 down.
double angle_between(Point from, Point to);
double to_radians(double degrees);
double to_degrees(double radians);
Point rotate_about(Point point, Point pivot, double degrees);
bool polygon_contains(std::span<const Point> polygon, Point point);

}  // namespace quillbee
