// Where the labels of the diameter arcs stand.
#include "cad/arc_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/utf8.h"

namespace kv40::cad {
namespace {

constexpr Extended kDeg = 180 / kPi;
using Box = std::array<std::array<Extended, 2>, 4>;

// Degrees into (-180, 180].
Extended Normal(Extended a) {
  a = std::fmod(a, Extended{360});
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

// Whether the arc of `a` opened by `open` passes within `clear` of the box.
bool Crosses(const Box& box, const ArcLabel& a, Extended open, Extended clear) {
  constexpr int kSteps = 8;
  Extended rmin = 0, rmax = 0, tmin = 0, tmax = 0;
  bool first = true;
  for (int e = 0; e < 4; ++e) {
    const auto& p = box[static_cast<std::size_t>(e)];
    const auto& q = box[static_cast<std::size_t>((e + 1) % 4)];
    for (int i = 0; i < kSteps; ++i) {
      const Extended t = static_cast<Extended>(i) / kSteps;
      const Extended x = p[0] + t * (q[0] - p[0]) - a.xc;
      const Extended y = p[1] + t * (q[1] - p[1]) - a.yc;
      const Extended r = std::hypot(x, y);
      const Extended th = Normal(std::atan2(y, x) * kDeg - a.axis);
      rmin = first ? r : std::min(rmin, r);
      rmax = first ? r : std::max(rmax, r);
      tmin = first ? th : std::min(tmin, th);
      tmax = first ? th : std::max(tmax, th);
      first = false;
    }
  }
  // the angular clearance at the arc's radius
  const Extended slack = a.radius > 0 ? clear / a.radius * kDeg : 0;
  return rmin - clear <= a.radius && a.radius <= rmax + clear && tmax >= -open - slack &&
         tmin <= open + slack;
}

using Point2 = std::array<Extended, 2>;

// Whether two convex outlines (corners in order; a segment is two) come within `clear` of each
// other: no axis across an edge of either separates them.
template <std::size_t N, std::size_t M>
bool Near(const std::array<Point2, N>& a, const std::array<Point2, M>& b, Extended clear) {
  auto separated = [&](const Point2& p, const Point2& q) {
    const Extended len = std::hypot(q[0] - p[0], q[1] - p[1]);
    if (!(len > 0)) return false;
    const Extended nx = -(q[1] - p[1]) / len, ny = (q[0] - p[0]) / len;
    auto span = [&](const auto& points) {
      Extended lo = points[0][0] * nx + points[0][1] * ny, hi = lo;
      for (const Point2& c : points) {
        lo = std::min(lo, c[0] * nx + c[1] * ny);
        hi = std::max(hi, c[0] * nx + c[1] * ny);
      }
      return Point2{lo, hi};
    };
    const Point2 sa = span(a), sb = span(b);
    return sa[1] + clear < sb[0] || sb[1] + clear < sa[0];
  };
  for (std::size_t i = 0; i < N; ++i)
    if (separated(a[i], a[(i + 1) % N])) return false;
  for (std::size_t i = 0; i < M; ++i)
    if (separated(b[i], b[(i + 1) % M])) return false;
  return true;
}

bool Meets(const Box& box, const Segment& s, Extended clear) {
  return Near(box, std::array<Point2, 2>{{{s.a.x, s.a.y}, {s.b.x, s.b.y}}}, clear);
}

bool Inside(const Box& box, const LabelFrame& f) {
  return std::all_of(box.begin(), box.end(), [&](const auto& c) {
    return c[0] >= f.xmin && c[0] <= f.xmax && c[1] >= f.ymin && c[1] <= f.ymax;
  });
}

}  // namespace

LabelPlace PlaceLabel(const ArcLabel& a, Extended open, const TextSize& size) {
  const Extended e = (a.axis - a.end * open) / kDeg;
  const Extended ax = a.xc + a.radius * std::cos(e), ay = a.yc + a.radius * std::sin(e);
  // along the tangent, away from the arc; read the other way round where that would turn
  // the text upside down, ending at the arc
  const Extended away = e - a.end * kPi / 2;
  const bool turned = std::cos(away) < -1e-12L;
  const Extended reading = turned ? away + kPi : away;
  const Extended rx = std::cos(reading), ry = std::sin(reading);
  const Extended ux = -ry, uy = rx;
  const Extended h = size.height;
  const Extended length = static_cast<Extended>(base::CharCount(a.text)) * size.length;
  // the base line a little off the arc, so that the arc runs along no letter
  const Extended gap = 0.3L * h;
  Extended sx = ax + gap * ux, sy = ay + gap * uy;
  if (turned) {
    sx -= length * rx;
    sy -= length * ry;
  }
  LabelPlace l;
  l.x = sx;
  l.y = sy;
  l.angle = Normal(reading * kDeg);
  l.outward = ux * std::cos(e) + uy * std::sin(e) >= 0;
  l.box = {{{sx, sy},
            {sx + length * rx, sy + length * ry},
            {sx + length * rx + h * ux, sy + length * ry + h * uy},
            {sx + h * ux, sy + h * uy}}};
  return l;
}

std::vector<Extended> ArcLabelOpenings(const std::vector<ArcLabel>& arcs, const TextSize& size,
                                       const LabelFrame& frame,
                                       const std::vector<Segment>& keepOff) {
  constexpr int kTries = 40;
  const Extended clear = 0.2L * size.height;
  // A label reaches from its arc towards the arcs on the side its letters stand on, which
  // must then end before it: placed from the other side, each arc's label is settled before
  // the arcs it reaches to are shortened to clear it.
  std::vector<Extended> reach(arcs.size());
  for (std::size_t k = 0; k < arcs.size(); ++k)
    reach[k] = PlaceLabel(arcs[k], arcs[k].open, size).outward ? arcs[k].radius : -arcs[k].radius;
  std::vector<std::size_t> order(arcs.size());
  for (std::size_t k = 0; k < order.size(); ++k)
    order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t i, std::size_t j) { return reach[i] < reach[j]; });

  std::vector<Extended> open(arcs.size());
  std::vector<std::size_t> done;
  std::vector<Box> placed;
  for (const std::size_t k : order) {
    const ArcLabel& a = arcs[k];
    std::optional<Extended> clearOfAll, clearOfLabels;
    for (int i = 0; i <= kTries && !clearOfAll; ++i) {
      const Extended o = a.open * (1 - Extended{2} / 3 * i / kTries);
      const Box box = PlaceLabel(a, o, size).box;
      if (!Inside(box, frame)) continue;
      const bool labels = std::none_of(placed.begin(), placed.end(), [&](const Box& b) {
        return Near(box, b, clear) || Crosses(b, a, o, clear);
      });
      if (!labels) continue;
      if (!clearOfLabels) clearOfLabels = o;
      // the arcs settled before; the others are shortened to clear this label in their turn
      const bool arcsClear =
          std::none_of(done.begin(), done.end(),
                       [&](std::size_t j) { return Crosses(box, arcs[j], open[j], clear); }) &&
          std::none_of(keepOff.begin(), keepOff.end(),
                       [&](const Segment& g) { return Meets(box, g, 2.5L * clear); });
      if (arcsClear) clearOfAll = o;
    }
    open[k] = clearOfAll ? *clearOfAll : clearOfLabels ? *clearOfLabels : a.open;
    placed.push_back(PlaceLabel(a, open[k], size).box);
    done.push_back(k);
  }
  return open;
}

}  // namespace kv40::cad
