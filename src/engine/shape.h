#pragma once

#include <vector>

#include "engine/figure.h"

namespace quillbee {

struct Stroke {
  Color color = colors::white;
  double width = 0;  // centred on the outline; it does not add to the bounds
};

// An outline, filled with `color` and drawn with `stroke`. Made as one of the kinds below.
class Shape : public Figure {
 public:
  Stroke stroke;

  Rect local_bounds() const override { return Rect::enclosing(outline_); }
  void paint(Painter& painter) const override;

 protected:
  Shape(Group& parent, std::vector<Point> outline, Color fill, bool closed = true);

  std::vector<Point> outline_;

 private:
  bool closed_;
};

class Rectangle : public Shape {
 public:
  Rectangle(Group& parent, Size size, Color fill = colors::white, double corner_radius = 0);
  // Laid over an area of the parent.
  Rectangle(Group& parent, const Rect& area, Color fill = colors::white, double corner_radius = 0);
};

class Disc : public Shape {
 public:
  Disc(Group& parent, double radius, Color fill = colors::white);

  bool covers(Point local) const override;
};

// Convex or not, but not crossing itself. The centre of its bounds becomes its origin.
class Polygon : public Shape {
 public:
  Polygon(Group& parent, std::vector<Point> corners, Color fill = colors::white);

  bool covers(Point local) const override;
};

// Open and unfilled. It has no anchor: its points are given in its own coordinates.
class Line : public Shape {
 public:
  Line(Group& parent, std::vector<Point> points, Stroke line_stroke = {.width = 1});

  void append(Point point) { outline_.push_back(point); }

 protected:
  Point pivot() const override { return {}; }
};

}  // namespace quillbee
