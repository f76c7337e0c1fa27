// Hatch lines: inside their polygon, ends on its outline, at the asked angle and spacing, for
// steep angles too.
#include "cad/hatch_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kv40::cad {
namespace {

// Used only to turn each case's angle from degrees into radians before the direction check.
constexpr double kPi = 3.14159265358979323846;

// Repeats the first vertex at the end, so each pair closed[i], closed[i + 1] is one edge,
// including the closing one. The helpers below and HatchLines all take polygons in this form. It
// reads front(), so the list must not be empty.
std::vector<Point> Closed(std::vector<Point> pts) {
  pts.push_back(pts.front());
  return pts;
}

// Projects p onto the line through a and b and clamps the parameter t to [0, 1], so a point beyond
// either end is measured to that end point. For example, p = (5, 3) on a = (0, 0), b = (10, 0)
// gives t = 0.5 and distance 3, while p = (12, 0) gives t = 1.2, clamped to 1, and distance 2. A
// zero-length edge takes t = 0, which is the distance to a.
double DistanceToEdge(const Point& p, const Point& a, const Point& b) {
  const double dx = static_cast<double>(b.x - a.x), dy = static_cast<double>(b.y - a.y);
  const double len2 = dx * dx + dy * dy;
  double t =
      len2 == 0
          ? 0
          : (static_cast<double>(p.x - a.x) * dx + static_cast<double>(p.y - a.y) * dy) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(static_cast<double>(p.x - a.x) - t * dx,
                    static_cast<double>(p.y - a.y) - t * dy);
}

// Returns the smallest distance over all edges of the closed list. The 1e300 start is what comes
// back when the list has fewer than two points.
double DistanceToOutline(const Point& p, const std::vector<Point>& closed) {
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
    best = std::min(best, DistanceToEdge(p, closed[i], closed[i + 1]));
  }
  return best;
}

// Even-odd rule by a ray towards +x.
bool Inside(const Point& p, const std::vector<Point>& closed) {
  // Toggles once for each edge that the horizontal ray to the right of p crosses. The half-open
  // test (a.y > p.y) != (b.y > p.y) counts a vertex on the ray only once and skips horizontal
  // edges, so b.y - a.y is never zero in the division.
  bool in = false;
  for (std::size_t i = 0; i + 1 < closed.size(); ++i) {
    const Point& a = closed[i];
    const Point& b = closed[i + 1];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

// A case with its expected segment count. A count of 0 means the count is only checked to be
// positive.
struct Case {
  const char* name;
  std::vector<Point> polygon;  // closed
  double angle;
  double distance;
  std::size_t lines;  // expected number of segments
};

TEST(HatchGeometry, SegmentsLieInsideWithBothEndsOnTheOutline) {
  const auto square = Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // a U open at the top: lines across it cross the outline four times
  const auto u = Closed({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}});
  const auto triangle = Closed({{0, 0}, {8, 0}, {0, 6}});
  // The U's legs make one horizontal line give two separate segments, which the midpoint test
  // below would catch if they were joined across the gap.
  const Case cases[] = {
      // w = y - x runs over [-10, 10]; a tenth of it is the step: 9 lines
      {"square 45 degrees, automatic spacing", square, 45, 0, 9},
      {"square 45 degrees, spacing 1", square, 45, 1, 14},  // 10 * sqrt(2) / 1 rounded down
      {"square 90 degrees (vertical lines)", square, 90, 2, 4},
      {"square 89.9999999 degrees", square, 89.9999999, 2, 4},
      {"square 90 degrees, a line would lie on the left edge", square, 90, 2.5, 3},
      {"square 135 degrees", square, 135, 2, 7},
      {"square 270 degrees", square, 270, 2, 4},
      {"square -45 degrees", square, -45, 1, 14},
      {"square 30 degrees", square, 30, 1.5, 9},
      // y = 9 - 0.7 i: eight lines through both legs, four below them
      {"U shape horizontal through both legs", u, 180, 0.7, 2 * 8 + 4},
      {"triangle 60 degrees", triangle, 60, 0.5, 0},  // count checked below only as > 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // HatchLines gives either segments or a fault text, never both; an empty fault means success.
    const HatchLinesResult r = HatchLines(c.polygon, c.angle, c.distance);
    ASSERT_TRUE(r.fault.empty()) << r.fault;
    if (c.lines > 0) {
      EXPECT_EQ(r.segments.size(), c.lines);
    } else {
      EXPECT_FALSE(r.segments.empty());
    }
    const double a = c.angle * kPi / 180;
    for (const Segment& s : r.segments) {
      // Both ends must lie on the outline within 1e-9, not merely near it.
      EXPECT_LT(DistanceToOutline(s.a, c.polygon), 1e-9);
      EXPECT_LT(DistanceToOutline(s.b, c.polygon), 1e-9);
      // Ends on the outline alone could still span a gap of a concave polygon, so the midpoint
      // must also be inside.
      const Point mid{(s.a.x + s.b.x) / 2, (s.a.y + s.b.y) / 2};
      EXPECT_TRUE(Inside(mid, c.polygon)) << mid.x << " " << mid.y;
      // along the asked direction
      const double cross = std::cos(a) * static_cast<double>(s.b.y - s.a.y) -
                           std::sin(a) * static_cast<double>(s.b.x - s.a.x);
      // The cross product of the unit direction (cos a, sin a) with the segment is zero only when
      // they are parallel. Its sign does not matter, so segments may run either way.
      EXPECT_NEAR(cross, 0, 1e-9);
    }
  }
}

// At 90 degrees with spacing 2, the square gets lines at x = 2, 4, 6 and 8. The spacing is
// measured across the lines, and no line lies on the edges x = 0 or x = 10.
TEST(HatchGeometry, VerticalLinesAreEvenlySpacedAtRightAnglesToThemselves) {
  const auto square = Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const HatchLinesResult r = HatchLines(square, 90, 2);
  ASSERT_EQ(r.segments.size(), 4u);
  std::vector<double> xs;
  for (const Segment& s : r.segments) {
    EXPECT_NEAR(static_cast<double>(s.a.x), static_cast<double>(s.b.x), 1e-12);
    EXPECT_NEAR(std::fabs(static_cast<double>(s.b.y - s.a.y)), 10, 1e-12);
    xs.push_back(static_cast<double>(s.a.x));
  }
  // The test does not fix the order of the segments, so the x values are sorted before they are
  // compared with 2, 4, 6, 8.
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 0; i < xs.size(); ++i)
    EXPECT_NEAR(xs[i], 2.0 * static_cast<double>(i + 1), 1e-12);
}

TEST(HatchGeometry, NothingOrAFaultForDegenerateInput) {
  const auto square = Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const auto line = Closed({{0, 0}, {10, 10}});
  // Builds a point at infinity, which must give kHatchPointFault rather than segments.
  const Extended inf = INFINITY;
  struct Fault {
    const char* name;
    std::vector<Point> polygon;
    Extended angle, distance;
    const char* fault;
  };
  // An empty fault means no lines without an error. Non-finite input, or a spacing so small that
  // the line count has no practical end, gives kHatchPointFault.
  const Fault cases[] = {
      {"angle 0 draws no lines", square, 0, 1, ""},
      {"a polygon without area", line, 45, 1, ""},
      {"a flat polygon", Closed({{0, 0}, {5, 5}, {10, 10}}), 45, 1, ""},
      {"a spacing near zero would draw without end", square, 45, 1e-9L, kHatchPointFault},
      {"a point at infinity", Closed({{0, 0}, {inf, 0}, {10, 10}}), 45, 1, kHatchPointFault},
      {"an angle that is not a number", square, NAN, 1, kHatchPointFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HatchLinesResult r = HatchLines(c.polygon, c.angle, c.distance);
    EXPECT_TRUE(r.segments.empty());
    EXPECT_EQ(r.fault, c.fault);
  }
}

TEST(HatchGeometry, MoreThanTenCrossingsOfOneLineIsAFault) {
  // a comb of six teeth: a line through the teeth crosses the outline twelve times
  std::vector<Point> comb{{0, 0}, {23, 0}};
  // Builds the teeth from right to left. For i = 5 it adds (23, 10), (20, 10), (20, 2), (19, 2),
  // and for i = 0 it adds (3, 10), (0, 10) and stops, so the teeth span x 20–23, 16–19, … down to
  // 0–3. A horizontal line between y = 2 and y = 10 crosses both sides of all six teeth, which
  // makes twelve crossings.
  for (int i = 5; i >= 0; --i) {
    comb.push_back({4.0L * i + 3, 10});
    comb.push_back({4.0L * i, 10});
    if (i == 0) break;
    comb.push_back({4.0L * i, 2});
    comb.push_back({4.0L * i - 1, 2});
  }
  const auto closed = Closed(comb);
  const HatchLinesResult r = HatchLines(closed, 180, 1);
  // Too many crossings give a fault and no partial set of segments.
  EXPECT_EQ(r.fault, kHatchCrossingFault);
  EXPECT_TRUE(r.segments.empty());
}

}  // namespace
}  // namespace kv40::cad
