// One pitch of the exact section: flanks and fillets as curves through exact points of their
// parameter (the involute's roll angle, the contact angle of the tip rounding), lands and the
// hub's fillet as circle arcs.
#include "calc/tooth_section.h"

#include <cmath>
#include <functional>

#include "calc/tooth_outline.h"

namespace kv40::calc {
namespace {

constexpr const char* kNoSection = "Fatal  : Zahnform !";

using Path = std::function<Point2(Extended)>;

Point2 Mirrored(Point2 p) {
  return {-p.x, p.y};
}

Extended AngleFromY(Point2 p) {
  return std::atan2(p.x, p.y);
}

bool Finite(Point2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The curve of path over [u0, u1] in n points; tangents by central differences, which the
// smooth paths give to far below the accuracy asked for.
SectionCurve Sampled(const Path& path, Extended u0, Extended u1, int n) {
  SectionCurve c;
  const Extended span = u1 - u0;
  for (int k = 0; k < n; ++k) {
    const Extended u = k == n - 1 ? u1 : u0 + span * k / (n - 1);
    c.params.push_back(u);
    c.points.push_back(path(u));
    if (k == 0) continue;
    const Extended prev = c.params[c.params.size() - 2];
    for (int q = 1; q <= 3; ++q) {
      const Extended v = prev + (u - prev) * q / 4;
      c.checkParams.push_back(v);
      c.checkPoints.push_back(path(v));
    }
  }
  const Extended h = span * 1e-5L;
  auto slope = [&](Extended u) {
    const Point2 a = path(u - h), b = path(u + h);
    return Point2{(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h)};
  };
  c.startTangent = slope(u0);
  c.endTangent = slope(u1);
  return c;
}

SectionArc Arc(Point2 centre, Extended radius, Point2 from, Point2 to) {
  // the fillet arcs are shorter than half a turn: their sense follows from the chord
  const Extended cross =
      (from.x - centre.x) * (to.y - centre.y) - (from.y - centre.y) * (to.x - centre.x);
  return {centre, radius, cross > 0, from, to};
}

// Right flank of the tooth, in the positive frame, as a function of the roll angle t
// (tan of the pressure angle at the point).
Path InvolutePath(const ToothGear& g, Figure& fig) {
  const Extended rb = std::fabs(g.db) / 2;
  return [&g, &fig, rb](Extended t) {
    const Extended R = rb * std::sqrt(1 + t * t);
    const Extended psi = InvoluteHalfAngle(g, R, fig);
    return Point2{R * std::sin(psi), R * std::cos(psi)};
  };
}

Extended RollAngle(const ToothGear& g, Extended R) {
  const Extended q = R / (std::fabs(g.db) / 2);
  return q <= 1 ? 0 : std::sqrt(q * q - 1);
}

// The right half of the shaft's tooth: the fillet the tip rounding generates, the involute
// from where it meets it, up to the tip.
void ShaftHalf(const ToothGear& g, int n, std::vector<SectionEdge>& right, Extended tipRadius,
               Figure& fig, Point2& foot) {
  GeneratedFillet f = ExactRootFillet(g, 2, fig);
  if (!fig.ok()) return;
  const Extended half = kPi / g.teeth();
  const Path fillet = [&g, f](Extended gamma) { return GeneratedFilletPoint(g, f, gamma); };
  // the fillets of neighbouring teeth meet before the space centre: each ends there
  Extended gamma0 = 0;
  if (f.footAngle > half) {
    Extended lo = 0, hi = f.meetGamma;
    for (int it = 0; it < 100; ++it) {
      const Extended mid = (lo + hi) / 2;
      (AngleFromY(fillet(mid)) > half ? lo : hi) = mid;
    }
    gamma0 = hi;
  }
  const Path flank = InvolutePath(g, fig);
  const Extended t0 = RollAngle(g, f.meetRadius), t1 = RollAngle(g, tipRadius);
  if (!(f.meetRadius < tipRadius) || !(gamma0 < f.meetGamma)) {
    fig.Fail(kNoSection);
    return;
  }
  right.push_back(Sampled(fillet, gamma0, f.meetGamma, n));
  right.push_back(Sampled(flank, t0, t1, n));
  std::get<SectionCurve>(right.back()).flank = true;
  foot = fillet(gamma0);
}

// The right half of the hub's tooth (positive frame: the tooth widens outwards): the fillet
// circle from the root circle, the involute from where it touches it inwards to the tip.
void HubHalf(const ToothGear& g, int n, std::vector<SectionEdge>& right, Extended tipRadius,
             Figure& fig, Point2& foot) {
  const HubFillet f = HubRootFillet(g, fig);
  if (!fig.ok()) return;
  if (!(AngleFromY(f.foot) < kPi / g.teeth()) || !(f.flankRadius > tipRadius)) {
    fig.Fail(kNoSection);
    return;
  }
  if (g.rhoaP0 > 0) right.push_back(Arc(f.centre, g.rhoaP0, f.foot, f.flank));
  const Path flank = InvolutePath(g, fig);
  // run inwards: the parameter is minus the roll angle
  right.push_back(Sampled([&flank](Extended u) { return flank(-u); }, -RollAngle(g, f.flankRadius),
                          -RollAngle(g, tipRadius), n));
  std::get<SectionCurve>(right.back()).flank = true;
  foot = f.foot;
}

// The left half: the right half mirrored in the y axis and run backwards.
std::vector<SectionEdge> LeftHalf(const std::vector<SectionEdge>& right) {
  std::vector<SectionEdge> left;
  for (std::size_t k = right.size(); k-- > 0;) {
    if (const auto* arc = std::get_if<SectionArc>(&right[k])) {
      // mirrored and run backwards: the sense of turning stays
      left.push_back(SectionArc{Mirrored(arc->centre), arc->radius, arc->ccw, Mirrored(arc->to),
                                Mirrored(arc->from)});
      continue;
    }
    const auto& c = std::get<SectionCurve>(right[k]);
    SectionCurve m;
    m.flank = c.flank;
    for (std::size_t i = c.points.size(); i-- > 0;) {
      m.points.push_back(Mirrored(c.points[i]));
      m.params.push_back(-c.params[i]);
    }
    for (std::size_t i = c.checkPoints.size(); i-- > 0;) {
      m.checkPoints.push_back(Mirrored(c.checkPoints[i]));
      m.checkParams.push_back(-c.checkParams[i]);
    }
    // d/du of mirror(p(-u)) is (x', -y')
    m.startTangent = {c.endTangent.x, -c.endTangent.y};
    m.endTangent = {c.startTangent.x, -c.startTangent.y};
    left.push_back(std::move(m));
  }
  return left;
}

void SetStart(SectionEdge& e, Point2 p) {
  if (auto* a = std::get_if<SectionArc>(&e)) {
    a->from = p;
  } else {
    std::get<SectionCurve>(e).points.front() = p;
  }
}

ToothSection Refused(ToothSection s, const std::string& why) {
  s.failure = why.empty() ? kNoSection : why;
  s.pitch.clear();
  return s;
}

}  // namespace

Point2 StartOf(const SectionEdge& e) {
  if (const auto* a = std::get_if<SectionArc>(&e)) return a->from;
  return std::get<SectionCurve>(e).points.front();
}

Point2 EndOf(const SectionEdge& e) {
  if (const auto* a = std::get_if<SectionArc>(&e)) return a->to;
  return std::get<SectionCurve>(e).points.back();
}

ToothSection MakeToothSection(const ToothGear& g, int samples) {
  ToothSection s;
  Figure fig;
  fig.Fail(g.failure);
  s.teeth = g.teeth();
  s.tipRadius = std::fabs(g.dae) / 2;
  s.rootRadius = std::fabs(g.dfe) / 2;
  if (!fig.ok()) return Refused(s, fig.failure);
  const int n = std::max(samples, 4);
  std::vector<SectionEdge> right;
  Point2 foot;
  (g.internal() ? HubHalf : ShaftHalf)(g, n, right, s.tipRadius, fig, foot);
  if (!fig.ok()) return Refused(s, fig.failure);
  const Point2 rightTip = EndOf(right.back());
  // flanks that cross before the tip leave a pointed tooth without a land
  if (!(rightTip.x > 0)) return Refused(s, kNoSection);
  s.pitch = right;
  s.pitch.push_back(SectionArc{{0, 0}, s.tipRadius, true, rightTip, Mirrored(rightTip)});
  for (SectionEdge& e : LeftHalf(right))
    s.pitch.push_back(std::move(e));
  const Point2 leftFoot = Mirrored(foot);
  const Point2 next = Rotate(foot.x, foot.y, 2 * kPi / s.teeth);
  // fillets that meet on the space centre leave no root land
  if (std::hypot(next.x - leftFoot.x, next.y - leftFoot.y) > 1e-9L * s.rootRadius) {
    s.pitch.push_back(SectionArc{{0, 0}, s.rootRadius, true, leftFoot, next});
  }
  // every edge starts exactly where the one before it ends
  for (std::size_t k = 1; k < s.pitch.size(); ++k)
    SetStart(s.pitch[k], EndOf(s.pitch[k - 1]));
  for (const SectionEdge& e : s.pitch) {
    if (!Finite(StartOf(e)) || !Finite(EndOf(e))) return Refused(s, kNoSection);
  }
  return s;
}

}  // namespace kv40::calc
