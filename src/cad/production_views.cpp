// Shaft and hub views of the production drawing, in the part's own millimetres.
#include "cad/production_views.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/text.h"
#include "base/utf8.h"
#include "cad/hatch.h"
#include "cad/kernel.h"
#include "cad/shaft_end.h"
#include "calc/tolerance.h"

namespace kv40::cad {

void CylinderLines(DrawingContext& p, Extended x1, Extended yc, Extended x2, Extended d) {
  CadLine(p, x1, yc - d / 2, x2, yc - d / 2);
  CadLine(p, x1, yc + d / 2, x2, yc + d / 2);
}

void ConeLines(DrawingContext& p, Extended x1, Extended yc, Extended x2, Extended d1, Extended d2) {
  CadLine(p, x1, yc - d1 / 2, x2, yc - d2 / 2);
  CadLine(p, x1, yc + d1 / 2, x2, yc + d2 / 2);
}

void CrossLine(DrawingContext& p, Extended x, Extended yc, Extended d) {
  CadLine(p, x, yc - d / 2, x, yc + d / 2);
}

void BreakLine(DrawingContext& p, bool add, Extended x1, Extended y1, Extended x2, Extended y2,
               Extended a) {
  const Extended dx = x2 - x1;
  const Extended dy = y2 - y1;
  const Extended length = std::hypot(dx, dy);
  // unit normal of the line (none for a line without length: the points stay on it)
  const Extended nx = length > 0 ? -dy / length : 0;
  const Extended ny = length > 0 ? dx / length : 0;
  base::Random& random = p.GetRandom();
  CadMoveTo(p, x1, y1);
  if (add) HatchPoint(p, x1, y1);
  for (int i = 1; i <= 5; ++i) {
    const Extended u1 = random.Next();
    const Extended u2 = random.Next();
    const Extended off = 2 * a * (u1 - u2);
    const Extended x = x1 + dx * i / 6 + nx * off;
    const Extended y = y1 + dy * i / 6 + ny * off;
    CadLineTo(p, x, y);
    if (add) HatchPoint(p, x, y);
  }
  CadLineTo(p, x2, y2);
  if (add) HatchPoint(p, x2, y2);
}

void ShaftEndSymbol(DrawingContext& p) {
  const Extended diameter = p.connection.da[1];
  HatchReset(p);
  for (const Point& q : ShaftEndHatchPolygon(diameter))
    HatchPoint(p, q.x, q.y);
  Hatch(p, 47, 45, 0);
  if (p.cancel) return;
  if (p.drawing.hatch.mode == 1) CadLayer(p, 5);
  const auto c = ShaftEndCurve(diameter);
  CadMoveTo(p, c[0].x, c[0].y);
  for (int k = 1; k < kShaftEndPoints; ++k)
    CadLineTo(p, -c[k].x, c[k].y);
}

namespace {

std::string Len(const base::NumberFormat& nf, Extended mm) {
  return base::FormatLengthFull(nf, mm);
}

Extended TextLength(const std::string& text, Extended k) {
  return static_cast<Extended>(base::CharCount(text)) * kViewTextWidth * k;
}

// The chamfer at the end of the toothed length: axial length and angle to the axis.
std::string ChamferText(const model::SpecState& s, const base::NumberFormat& nf) {
  const Extended depth = (s.da[1] - s.df[1]) / 2;
  const Extended angle = std::atan2(depth, s.mn) * 180 / kPi;
  return Len(nf, s.mn) + " x " + base::FormatTrimmed(nf, 2, angle) + base::AngleUnit(nf);
}

// The longest dimension text of a vertical dimension sticks out past short diameters.
Extended DimensionTextReach(const std::string& text, Extended k) {
  return (TextLength(text, k) + 4 * kViewTextWidth * k) / 2;
}

}  // namespace

RootTolerance RootDiameterTolerance(const model::SpecState& s, const base::NumberFormat& nf,
                                    int part) {
  const bool shaft = part == 1;
  const Extended nominal = shaft ? s.d4 : s.d1;
  const Extended a = std::fabs(s.df[part]) - nominal;
  const Extended b = std::fabs(s.dfLim[part]) - nominal;
  const Extended lower = std::min(a, b), upper = std::max(a, b);
  const calc::IsoLimits iso = calc::IsoLimitsOf(shaft ? "h12" : "H12", nominal);
  const bool isIso = iso.error.empty() && std::fabs(lower - iso.lower / 1000) < 5e-7L &&
                     std::fabs(upper - iso.upper / 1000) < 5e-7L;
  // the field stands where the tip's "h11" and "H11" stand: the shaft's as the lower, the hub's
  // as the upper deviation text
  if (isIso) return {shaft ? "h12" : "", shaft ? "" : "H12"};
  return {Len(nf, lower), Len(nf, upper)};
}

ViewBox ShaftViewExtents(const model::SpecState& s, const base::NumberFormat& nf, Extended scale) {
  const Extended k = 1 / scale;
  const Extended t = 10 * s.mn;
  const Extended b = s.b[1];
  const Extended da = s.da[1];
  const Extended right = t + b + (kDimensionGap + kDimensionStep + 1) * k;
  const std::string chamfer = ChamferText(s, nf);
  const Extended reach = std::max(DimensionTextReach(Len(nf, s.d3) + "h11", k),
                                  DimensionTextReach(Len(nf, s.d4) + "-0.000", k));
  ViewBox box;
  box.xmin = std::min(-0.075L * da, t + b - s.mn - k - TextLength(chamfer, k)) - k;
  box.xmax = std::max({right, t + TextLength(s.bez[1], k), 1.1L * t + b}) + k;
  box.ymin = std::min(-da / 2 - (kDimensionGap + 7) * k, -reach);
  box.ymax = std::max(da / 2 + (kDimensionGap + kViewTextHeight + 2) * k, reach);
  return box;
}

void ShaftView(DrawingContext& p, Extended scale) {
  const model::SpecState& s = p.connection;
  const base::NumberFormat& nf = p.fmt();
  const Extended k = 1 / scale;  // part millimetres per sheet millimetre
  const Extended t = 10 * s.mn;  // the plain shaft before the toothed length
  const Extended b = s.b[1];
  const Extended d = s.d[1];
  const Extended da = s.da[1];
  const Extended df = s.df[1];
  const Extended end = t + b;  // the end face
  CadInsert(p, "WLSTUMP", 0, 0, 90, 1, 1);
  CadLayer(p, 1);
  CadLine(p, 0, 0, 1.1L * t + b, 0);
  CylinderLines(p, 0.9L * t, 0, 1.1L * t + b, d);
  CadLayer(p, 2);
  CylinderLines(p, t, 0, end, df);
  CadLayer(p, 5);
  CylinderLines(p, 0, 0, end - s.mn, da);
  CrossLine(p, t, 0, da);
  CrossLine(p, end - s.mn, 0, da);
  CrossLine(p, end, 0, df);
  ConeLines(p, end - s.mn, 0, end, da, df);
  CadLayer(p, 0);
  CadSizeUnit(p, k);
  // tip and root diameter at the end, the root first (inside)
  const RootTolerance root = RootDiameterTolerance(s, nf, 1);
  CadDimensionExt(p, Len(nf, s.d4), root.upper, root.lower, end, -df / 2, end, df / 2,
                  end + kDimensionGap * k);
  CadDimensionExt(p, Len(nf, s.d3), "", "h11", end - s.mn, -da / 2, end - s.mn, da / 2,
                  end + (kDimensionGap + kDimensionStep) * k);
  // the toothed length below, the chamfer above with its text left of it
  const Extended below = -da / 2 - kDimensionGap * k;
  CadDimensionHorizontal(p, Len(nf, b), t, -da / 2, end, -df / 2, below);
  const Extended above = da / 2 + kDimensionGap * k;
  CadDimensionHorizontal(p, "", end - s.mn, da / 2, end, df / 2, above);
  CadTextStyle(p, 2, 0, kViewTextHeight * k, kViewTextWidth * k);
  const std::string chamfer = ChamferText(s, nf);
  CadText(p, chamfer, end - s.mn - k - TextLength(chamfer, k), above + k);
  // the designation below the length dimension, clear of the part
  CadLayer(p, 5);
  CadText(p, s.bez[1], t, below - 6 * k);
}

namespace {

// One wall section of the hub between the root circle at y = rf and y = rf + w (both signed),
// hatched, its outer edge a break line.
void HubWall(DrawingContext& p, Extended b, Extended rf, Extended w) {
  HatchReset(p);
  HatchPoint(p, 0, rf + w);
  HatchPoint(p, 0, rf);
  HatchPoint(p, b, rf);
  CadLayer(p, 3);
  BreakLine(p, true, b, rf + w, 0, rf + w, 0.2L * std::fabs(w));
  HatchMode(p, 2);
  Hatch(p, 0, 45, 0);
  HatchMode(p, 1);
}

}  // namespace

ViewBox HubViewExtents(const model::SpecState& s, const base::NumberFormat& nf, Extended scale) {
  const Extended k = 1 / scale;
  const Extended b = s.b[2];
  const Extended outside = 1.5L * s.dB;
  const Extended reach = std::max({DimensionTextReach(Len(nf, outside), k),
                                   DimensionTextReach(Len(nf, s.d1) + "H12", k),
                                   DimensionTextReach(Len(nf, s.d2) + "H11", k)});
  ViewBox box;
  box.xmin = -2 * s.mn - k;
  box.xmax =
      std::max(b + (kDimensionGap + 2 * kDimensionStep + 1) * k, TextLength(s.bez[2], k)) + k;
  box.ymin = std::min(-outside / 2 - (kDimensionGap + 7) * k, -reach);
  box.ymax = std::max(outside / 2 + k, reach);
  return box;
}

void HubView(DrawingContext& p, Extended scale) {
  const model::SpecState& s = p.connection;
  const base::NumberFormat& nf = p.fmt();
  const Extended k = 1 / scale;
  const Extended b = s.b[2];
  const Extended mn = s.mn;
  const Extended rf = -s.df[2] / 2;  // the hub's diameters are stored negative
  const Extended ra = -s.da[2] / 2;
  const Extended outside = 1.5L * s.dB;  // where the end faces have always reached
  const Extended w = std::min(4 * mn, 0.25L * s.dB);
  CadLayer(p, 1);
  CadLine(p, -mn, 0, b + mn, 0);
  CylinderLines(p, -2 * mn, 0, b + 2 * mn, -s.d[2]);
  HubWall(p, b, rf, w);
  if (p.cancel) return;
  HubWall(p, b, -rf, -w);
  if (p.cancel) return;
  CadLayer(p, 5);
  CylinderLines(p, 0, 0, b, -s.df[2]);
  CylinderLines(p, 0, 0, b, -s.da[2]);
  CylinderLines(p, 0, 0, b, outside);
  CrossLine(p, 0, 0, outside);
  CrossLine(p, b, 0, outside);
  CadLayer(p, 0);
  CadSizeUnit(p, k);
  // bore, root and outside diameter at the end face, from the inside out
  const RootTolerance root = RootDiameterTolerance(s, nf, 2);
  CadDimensionExt(p, Len(nf, s.d2), "H11", "", b, ra, b, -ra, b + kDimensionGap * k);
  CadDimensionExt(p, Len(nf, s.d1), root.upper, root.lower, b, -rf, b, rf,
                  b + (kDimensionGap + kDimensionStep) * k);
  CadDimensionExt(p, Len(nf, outside), "", "", b, -outside / 2, b, outside / 2,
                  b + (kDimensionGap + 2 * kDimensionStep) * k);
  // the length below, the designation under it
  const Extended below = -outside / 2 - kDimensionGap * k;
  CadDimensionHorizontal(p, Len(nf, b), 0, -outside / 2, b, -outside / 2, below);
  CadLayer(p, 5);
  CadTextStyle(p, 2, 0, kViewTextHeight * k, kViewTextWidth * k);
  CadText(p, s.bez[2], 0, below - 6 * k);
}

}  // namespace kv40::cad
