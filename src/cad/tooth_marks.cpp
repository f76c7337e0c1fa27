// The labelled diameters of the tooth-form pictures.
#include "cad/tooth_marks.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "base/format.h"
#include "base/utf8.h"
#include "cad/arc_labels.h"
#include "cad/kernel.h"
#include "cad/tooth_emit.h"
#include "calc/tooth_outline.h"

namespace kv40::cad {
namespace {

// Degrees per radian: an angle in degrees divided by this gives radians.
constexpr Extended kDeg = 180 / kPi;

// The half opening (degrees) of the arc at radius R whose right end stays inside x <= xmax
// and y >= ymin (the frame with the tooth axis pointing up); nullopt when no end inside can
// be found.
std::optional<Extended> LimitOpening(Extended R, Extended open, Extended xmax, Extended ymin) {
  // The arc's right end lies at angle o from the upward axis, at x = R·sin o and y = R·cos o.
  // Example: R = 10, open 60° and xmax 5 give 8.66 > 5, so o becomes asin(0.5) = 30°. If ymin is
  // 9, 10·cos 30° = 8.66 < 9, so o shrinks further to acos(0.9) ≈ 25.8°.
  Extended o = open;
  if (R * std::sin(o / kDeg) > xmax) {
    // A ratio outside −1..1 has no arcsine, so no bounded end exists.
    if (xmax / R > 1 || xmax / R < -1) return std::nullopt;
    o = std::asin(xmax / R) * kDeg;
  }
  if (R * std::cos(o / kDeg) < ymin) {
    if (ymin / R > 1 || ymin / R < -1) return std::nullopt;
    o = std::min(o, std::acos(ymin / R) * kDeg);
  }
  return o;
}

}  // namespace

std::vector<DiameterMark> DiameterMarks(const calc::ToothGear& g, const model::ToothFormOptions& o,
                                        bool wholeGear) {
  // The marks keep this order: dw, d, db, df, da, dFf, then dFa only where it differs from da, and
  // dNf last.
  const Extended form = calc::InvoluteStartDiameter(g, o);
  // The nearness bounds scale with the module. For mn = 2, tight is 0.2 and loose is 0.3.
  // Diameters that close get 1.2 instead of 1, so their arcs open wider and their labels separate.
  const Extended tight = 0.1L * g.mn, loose = 0.15L * g.mn;
  auto near = [](Extended a, Extended b, Extended by) { return std::fabs(a - b) < by; };
  std::vector<DiameterMark> m;
  m.push_back({"dw", g.dwe, 18});
  m.push_back({"d", g.d, 17, near(g.d, g.dw, tight) ? 1.2L : 1});
  m.push_back({"db", g.db, wholeGear ? 29 : 25});
  m.push_back({"df", g.dfe, 19});
  m.push_back({"da", g.dae, 21});
  m.push_back(
      {"dFf", form, 20, near(form, g.db, tight) ? 1.2L : 1, !calc::NearlyEqual(form, g.db)});
  if (!calc::NearlyEqual(g.dFa, g.da)) m.push_back({"dFa", g.dFa, 29});
  const bool crowded = near(g.db, g.dNf, loose) || near(g.d, g.dNf, loose);
  m.push_back({"dNf", g.dNf, 24, crowded ? 1.2L : 1});
  return m;
}

void DrawDiameterArcs(DrawingContext& p, const calc::ToothGear& g,
                      const std::vector<DiameterMark>& marks, const std::string& suffix,
                      const std::vector<Segment>& drawn) {
  const DrawingState& d = p.drawing;
  const int s = g.side();
  // the frame with the tooth axis pointing up: the hub's picture is mirrored in y
  const Extended xmax = d.DrawXMax, ymin = s > 0 ? d.DrawYMin : -d.DrawYMax;
  const Extended axis = s > 0 ? 90 : 270;
  // Half of 1.5 pitches. For example, 20 teeth give 1.5·180/20 = 13.5°.
  const Extended open = 1.5L * 180 / g.teeth();
  const Extended h = 0.1L * g.mn, w = 0.08L * g.mn;
  std::vector<ArcLabel> arcs;
  for (const DiameterMark& m : marks) {
    const Extended R = std::fabs(m.diameter) / 2;
    // Skips zero diameters and NaN.
    if (!(R > 0)) continue;
    auto o = LimitOpening(R, m.widen * open, xmax, ymin);
    // Without a bounded opening, the unbounded one is kept and a warning is recorded.
    if (!o) {
      p.drawing.messages.Add("Warnung: ArcLimit");
      o = m.widen * open;
    }
    // the hub's labels at the counter-clockwise end, which lies right of its downward axis
    arcs.push_back({m.label + suffix, 0, 0, R, axis, s, *o, m.layer});
  }
  // The label openings are narrowed further there against the already drawn segments.
  DrawLabelledArcs(p, arcs, h, w, {d.DrawXMin, d.DrawYMin, d.DrawXMax, d.DrawYMax}, drawn);
}

void DrawLabelledArcs(DrawingContext& p, const std::vector<ArcLabel>& arcs, Extended height,
                      Extended width, const LabelFrame& frame, const std::vector<Segment>& drawn) {
  // The measured width includes the configured width factor, while the text style below is given
  // the raw width.
  const TextSize size{height, p.config.cadTextWidthFactor * width};
  // One opening per arc, indexed like arcs.
  const std::vector<Extended> opened = ArcLabelOpenings(arcs, size, frame, drawn);
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    if (p.cancel) return;
    const ArcLabel& a = arcs[k];
    CadLayer(p, a.layer);
    // The arc runs symmetrically from axis − opening to axis + opening.
    CadArc(p, a.xc, a.yc, a.axis - opened[k], a.axis + opened[k], a.radius);
    const LabelPlace l = PlaceLabel(a, opened[k], size);
    CadTextStyle(p, 2, l.angle, height, width);
    CadText(p, a.text, l.x, l.y);
  }
  // Leaves layer 0 in force for what follows.
  CadLayer(p, 0);
}

void AddSegments(std::vector<Segment>& out, const calc::Figure& f,
                 const std::vector<calc::Placement>& at) {
  // Arcs are cut into chords of at most 10°. A 95° sweep gives ceil(9.5) = 10 chords, and any
  // sweep gives at least one.
  constexpr Extended kPiece = 10 / kDeg;
  for (const calc::Placement& pl : at) {
    // Each point is turned by the placement angle, then moved to the placement.
    const Extended c = std::cos(pl.angle / kDeg), sn = std::sin(pl.angle / kDeg);
    auto add = [&](Extended x1, Extended y1, Extended x2, Extended y2) {
      out.push_back({{pl.x + c * x1 - sn * y1, pl.y + sn * x1 + c * y1},
                     {pl.x + c * x2 - sn * y2, pl.y + sn * x2 + c * y2}});
    };
    // an arc about (xc, yc) from angle a1 through the sweep (radians)
    auto arc = [&](Extended xc, Extended yc, Extended r, Extended a1, Extended sweep) {
      const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / kPiece)));
      for (int i = 0; i < n; ++i) {
        const Extended u = a1 + sweep * i / n, v = a1 + sweep * (i + 1) / n;
        add(xc + r * std::cos(u), yc + r * std::sin(u), xc + r * std::cos(v), yc + r * std::sin(v));
      }
    };
    for (const calc::FigEntity& e : f.entities) {
      if (const auto* l = std::get_if<calc::FigLine>(&e)) {
        add(l->x1, l->y1, l->x2, l->y2);
      } else if (const auto* a = std::get_if<calc::FigArc>(&e)) {
        // Arcs run counter-clockwise from a1 to a2, so a negative difference wraps. For example,
        // 350° to 10° gives a sweep of 20°.
        Extended sweep = a->a2 - a->a1;
        if (sweep < 0) sweep += 360;
        arc(a->xc, a->yc, a->r, a->a1 / kDeg, sweep / kDeg);
      } else if (const auto* ci = std::get_if<calc::FigCircle>(&e)) {
        arc(ci->xc, ci->yc, ci->r, 0, 2 * kPi);
      } else if (const auto* pg = std::get_if<calc::FigPolyline>(&e)) {
        const auto& v = pg->vertices;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
          const Extended b = v[i].bulge;
          // Here the bulge is taken as the included angle in radians.
          if (b == 0) {
            add(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y);
            continue;
          }
          // the arc through both ends with the included angle b
          const Extended dx = v[i + 1].x - v[i].x, dy = v[i + 1].y - v[i].y;
          const Extended chord = std::hypot(dx, dy);
          // Example: a chord of 2 with b = π gives r = 2/(2·sin(π/2)) = 1. toCentre is then
          // cos(π/2) = 0, so the centre is the chord's midpoint.
          const Extended r = chord / (2 * std::sin(std::fabs(b) / 2));
          const Extended toCentre = r * std::cos(b / 2) * (b > 0 ? 1 : -1);
          // The centre lies on the chord's perpendicular through its midpoint, on the left of the
          // direction of travel for positive b.
          const Extended mx = v[i].x + dx / 2 - dy / chord * toCentre;
          const Extended my = v[i].y + dy / 2 + dx / chord * toCentre;
          arc(mx, my, r, std::atan2(v[i].y - my, v[i].x - mx), b);
        }
      }
    }
  }
}

void DrawDiameterCircles(DrawingContext& p, const std::vector<DiameterMark>& marks, Extended xc,
                         Extended yc) {
  // Full circles without labels, one per mark, stopping on cancel.
  for (const DiameterMark& m : marks) {
    if (p.cancel) return;
    CadLayer(p, m.layer);
    CadCircle(p, xc, yc, std::fabs(m.diameter) / 2);
  }
  CadLayer(p, 0);
}

namespace {

std::string ListLine(const DrawingInputs& p, const DiameterMark& m, const std::string& suffix) {
  // Listed by absolute value.
  return m.label + suffix + " = " + base::FormatLengthDec(p.fmt(), 3, std::fabs(m.diameter));
}

}  // namespace

void ListDiameters(DrawingContext& p, const std::vector<DiameterMark>& marks,
                   const std::string& suffix, Extended x, Extended y, Extended h) {
  // The 0.8·h advance matches the width ListWidth assumes for the same lines.
  CadTextStyle(p, 2, 0, h, 0.8L * h);
  CadMoveTo(p, x, y);
  for (const DiameterMark& m : marks) {
    // Unlisted marks are skipped here and in ListWidth alike.
    if (!m.listed) continue;
    CadLayer(p, m.layer);
    CadTextLine(p, ListLine(p, m, suffix));
  }
  CadLayer(p, 0);
}

Extended ListWidth(const DrawingInputs& p, const std::vector<DiameterMark>& marks,
                   const std::string& suffix, Extended h) {
  std::size_t longest = 0;
  for (const DiameterMark& m : marks) {
    // Counts characters, not bytes, so an umlaut counts once.
    if (m.listed) longest = std::max(longest, base::CharCount(ListLine(p, m, suffix)));
  }
  // Example: a longest line of 12 characters, factor 1 and h = 2.5 gives 12·0.8·2.5 = 24.
  return static_cast<Extended>(longest) * p.config.cadTextWidthFactor * 0.8L * h;
}

}  // namespace kv40::cad
