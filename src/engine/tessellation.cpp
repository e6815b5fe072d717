/*
 * Fills and strokes become plain lists of triangles whose vertices carry a coverage, and edges are
 * smoothed by letting it fall from solid to 0 across a thin fringe. Both paths first drop repeated
 * points, then use `mitre_at` to find how far each corner moves. A fill is cut into ears and
 * ringed with a fringe; a stroke is a row of cross-sections joined by bands.
 */
#include "engine/tessellation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quillbee {
namespace {

constexpr double tiny = 1e-6;
constexpr double longest_mitre = 3;  // in half widths

double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double length(Point p) { return std::hypot(p.x, p.y); }

Vertex vertex_at(Point p, double coverage) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, static_cast<float>(coverage)};
}

// The strip between two neighbouring edges, each given by its two ends.
void add_band(std::vector<Vertex>& triangles, Vertex a0, Vertex a1, Vertex b0, Vertex b1) {
  triangles.insert(triangles.end(), {a0, a1, b1, a0, b1, b0});
}

// An edge of no length has no direction.
std::vector<Point> without_repeats(std::span<const Point> outline, bool closed, const Transform& transform = {}) {
  std::vector<Point> points;
  for (const Point own : outline) {
    const Point point = transform.apply(own);
    if (points.empty() || distance(points.back(), point) > tiny) points.push_back(point);
  }
  // The closing edge would have no length if the last point lay on the first.
  if (closed && points.size() > 1 && distance(points.back(), points.front()) <= tiny) points.pop_back();
  return points;
}

// The step from a corner that moves both its edges by 1: outwards, on a clockwise outline.
Point mitre_at(const std::vector<Point>& points, size_t index, bool closed) {
  const size_t count = points.size();
  const auto normal = [&](size_t from) {
    const Point edge = points[(from + 1) % count] - points[from];
    // An edge to the right, (1, 0), gives (0, -1), which is up where y grows downwards.
    return Point{edge.y, -edge.x} / length(edge);
  };
  // The end of an open line has one edge, which then serves as both.
  const Point before = normal(closed || index > 0 ? (index + count - 1) % count : index);
  const Point after = normal(closed || index + 1 < count ? index : index - 1);
  const Point between = (before + after) / 2;
  const double cosine = length(between);
  // At a right angle the normals (0, -1) and (1, 0) average to a length of 0.71, so the step is
  // (1, -1), 1.41 long. Sharper corners stop at the limit. Where the line doubles back the average
  // vanishes, and one normal is used.
  return cosine < tiny ? before : between / cosine * std::min(1 / cosine, longest_mitre);
}

bool is_clockwise(const std::vector<Point>& points) {
  // Twice the signed area, positive for clockwise where y grows downwards.
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
  return area > 0;
}

bool all_edges(const std::vector<Point>& points, auto test) {
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Point corner = points[(i + 1) % count];
    if (!test(corner - points[i], points[(i + 2) % count] - corner)) return false;
  }
  return true;
}

// The corners of the triangles that fill a clockwise outline, found by clipping its ears.
std::vector<size_t> triangulate(const std::vector<Point>& points) {
  // Straight corners pass too. A convex outline needs no search for intruding points.
  const bool convex = all_edges(points, [](Point edge, Point next) { return cross(edge, next) > -tiny; });
  std::vector<size_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<size_t> corners;

  // `tries` counts the corners refused in a row. A whole round without an ear ends the loop, so an
  // outline that crosses itself cannot hold it for ever.
  for (size_t at = 0, tries = 0; left.size() >= 3 && tries < left.size(); at = (at + 1) % left.size()) {
    const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Point a = points[ear[0]];
    const Point b = points[ear[1]];
    const Point c = points[ear[2]];
    const auto intrudes = [&](size_t other) {
      const Point p = points[other];
      // Points that coincide with a corner of the ear do not block it, but others on its edges do.
      return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
             cross(a - c, p - c) >= 0;
    };
    if (convex || (cross(b - a, c - b) > -tiny && std::ranges::none_of(left, intrudes))) {
      corners.insert(corners.end(), ear.begin(), ear.end());
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      tries = 0;
    } else {
      ++tries;
    }
  }
  return corners;
}

}  // namespace

void tessellate_fill(std::span<const Point> outline, const Transform& to_content, double pixel,
                     std::vector<Vertex>& triangles) {
  std::vector<Point> points = without_repeats(outline, true, to_content);
  if (points.size() < 3) return;
  // Done after the transform, because a mirroring one turns the outline round, and both the mitres
  // and the ears rely on the direction.
  if (!is_clockwise(points)) std::ranges::reverse(points);

  // Upright boxes keep hard edges, so that two of them meet without a seam.
  const bool upright = all_edges(points, [](Point edge, Point) { return std::abs(edge.x * edge.y) < tiny; });
  // Half a pixel to each side, so coverage fades across one pixel with the true edge in the
  // middle.
  const double fringe = upright ? 0 : pixel / 2;
  std::vector<Vertex> inner;
  std::vector<Vertex> outer;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point step = mitre_at(points, i, true) * fringe;
    inner.push_back(vertex_at(points[i] - step, 1));
    outer.push_back(vertex_at(points[i] + step, 0));
  }

  for (const size_t corner : triangulate(points)) triangles.push_back(inner[corner]);
  if (upright) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const size_t next = (i + 1) % points.size();
    add_band(triangles, inner[i], inner[next], outer[i], outer[next]);
  }
}

void tessellate_stroke(std::span<const Point> outline, bool closed, double width, const Transform& to_content,
                       double pixel, std::vector<Vertex>& triangles) {
  // Left in its own units, so that the transform scales the width along with the points.
  const std::vector<Point> points = without_repeats(outline, closed);
  if (points.size() < 2) return;

  // Across the band at each point: clear, solid, solid, clear. A band thinner than a pixel grows fainter.
  std::vector<std::array<Vertex, 4>> sections;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point mitre = mitre_at(points, i, closed);
    const Point centre = to_content.apply(points[i]);
    const Point side = to_content.apply(points[i] + mitre * (width / 2)) - centre;
    const double reach = std::max(length(side), tiny);
    // With no scaling and a pixel of 1, a straight band of width 4 has a side of 2 and a fringe of
    // 0.25: solid to 1.5, clear at 2.5. At width 0.5 the fringe is 2: nothing is solid, it clears
    // at 0.75, and the strength is 2/3, which adds up to the same 0.5 of coverage.
    const double fringe = length(mitre) * pixel / 2 / reach;
    const Point solid = side * std::max(1 - fringe, 0.0);
    const Point clear = side * (1 + fringe);
    const double strength = std::min(1.0, 2 / (1 + fringe));
    sections.push_back({vertex_at(centre - clear, 0), vertex_at(centre - solid, strength),
                        vertex_at(centre + solid, strength), vertex_at(centre + clear, 0)});
  }

  // Repeating the first section joins the last point to it.
  if (closed) sections.push_back(sections.front());
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    for (size_t lane = 0; lane < 3; ++lane) {
      add_band(triangles, sections[i][lane], sections[i + 1][lane], sections[i][lane + 1], sections[i + 1][lane + 1]);
    }
  }
}

}  // namespace quillbee
