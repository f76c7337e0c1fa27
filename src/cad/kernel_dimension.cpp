// Arrows and vertical dimension lines with their rotated texts and deviations.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/utf8.h"
#include "cad/kernel_internal.h"

namespace kv40::cad {

using namespace detail;

// Draws an arrow whose tip is at (x, y) and whose body runs from the tip in the direction angle
// (degrees): a filled wedge 3.5 size units long, opening 10° to each side of the axis, plus a line
// along that axis.
void CadArrow(DrawingContext& p, Extended x, Extended y, Extended angle) {
  if (!Drawing(p) || !Finite(p, "CadArrow", {x, y, angle})) return;
  const Extended l = 3.5L * D(p).SizeUnit;
  const auto px = [&](Extended a) { return x + l * std::cos(a * model::kDegToRad); };
  const auto py = [&](Extended a) { return y + l * std::sin(a * model::kDegToRad); };
  // The four corners of the solid are the tip, the two wedge corners and the axis point, so the
  // solid comes out as a filled triangle with a point on its base.
  CadSolid(p, x, y, px(angle + 10), py(angle + 10), px(angle - 10), py(angle - 10), px(angle),
           py(angle));
  CadLine(p, x, y, px(angle), py(angle));
}

namespace {

// Character count of text as base::CharCount gives it, as an Extended for the width sums below.
Extended Length(const std::string& text) {
  return static_cast<Extended>(base::CharCount(text));
}

// Empty, or a number that parses to zero such as "0" or "-0.00"; such a deviation is not drawn.
bool IsZero(const std::string& dev) {
  return dev.empty() || base::ParseNumber(dev) == 0;
}

// A deviation with "+" in front when it is positive.
std::string Signed(const std::string& dev) {
  // Only a positive value gets the sign, e.g. "0.1" gives "+0.1", while "+0.1" and "-0.1" stay as
  // they are.
  return base::ParseNumber(dev) > 0 && dev.front() != '+' ? "+" + dev : dev;
}

}  // namespace

// Draws a vertical dimension at x from ya to yb: the nominal text rotated 90° and centred on the
// line's midpoint, then the deviations after it, the line and an arrow at each end.
void CadDimension(DrawingContext& p, const std::string& text, const std::string& dev1,
                  const std::string& dev2, Extended ya, Extended yb, Extended x) {
  if (!Drawing(p) || !Finite(p, "CadDimension", {ya, yb, x})) return;
  const Extended u = D(p).SizeUnit;
  CadLayer(p, 3);
  // After the first swap ya is the lower end; a span of at most 10 size units swaps them back,
  // e.g. u = 1, ya = 0, yb = 8 gives ya = 8, so the arrow at ya points down onto the top end from
  // outside. A zero size unit skips the test rather than dividing by zero.
  if (ya > yb) std::swap(ya, yb);
  if (u != 0 && (yb - ya) / u <= 10) std::swap(ya, yb);  // short ones: arrows outside

  CadTextStyle(p, 2, 90, 3.5L * u, 2.5L * u);
  const Extended w = D(p).text.width;
  // c is the room for the longer deviation plus one character; t adds the nominal text, and s
  // starts the whole run half of it below the midpoint so text and deviation together sit centred.
  const Extended c = (std::max(Length(dev1), Length(dev2)) + 1) * 1.8L * w * u * 1.1L;
  const Extended t = Length(text) * 2.5L * w * u * 1.2L + c;
  const Extended s = (ya + yb) / 2 - t / 2;
  // One size unit left of the line, clear of it.
  CadText(p, text, x - u, s);

  CadTextStyle(p, 2, 90, 2.5L * u, 1.8L * u);
  // s2 uses w as read under the nominal style above, so the deviation starts one nominal character
  // after the nominal text.
  const Extended s2 = s + (Length(text) + 1) * 2.5L * w * u * 1.2L;
  const bool has1 = !dev1.empty();
  const bool has2 = !dev2.empty();
  if (has1 && !has2) {
    CadText(p, dev1, x - 2.5L * u, s2);
  } else if (has2 && !has1) {
    CadText(p, dev2, x - 0.5L * u, s2);
  } else if (has1 && has2 && !IsZero(dev1) && base::ParseNumber(dev1) == -base::ParseNumber(dev2)) {
    // beside the nominal text, not across the dimension line
    CadText(p, "±" + dev1, x - 1.25L * u, s2);
  } else if (has1 && has2) {
    // the upper deviation above the lower one, both clear of each other and of the line
    if (!IsZero(dev2)) CadText(p, Signed(dev2), x - 0.5L * u, s2);
    if (!IsZero(dev1)) CadText(p, Signed(dev1), x - 3.2L * u, s2);
  }
  // The arrows at 90° and 270° put their bodies between the ends, or beyond them once the ends
  // were swapped for a short span.
  CadLine(p, x, yb, x, ya);
  CadArrow(p, x, ya, 90);
  CadArrow(p, x, yb, 270);
}

// Draws horizontal extension lines from both points to one size unit past xd, on the side of xd
// away from x1, e.g. x1 = 0, xd = 20, u = 1 ends them at 21, then the vertical dimension at xd.
void CadDimensionExt(DrawingContext& p, const std::string& text, const std::string& dev1,
                     const std::string& dev2, Extended x1, Extended y1, Extended x2, Extended y2,
                     Extended xd) {
  if (!Drawing(p) || !Finite(p, "CadDimensionExt", {x1, y1, x2, y2, xd})) return;
  const Extended u = D(p).SizeUnit;
  CadLayer(p, 3);
  const Extended end = xd < x1 ? xd - u : xd + u;
  CadLine(p, x1, y1, end, y1);
  CadLine(p, x2, y2, end, y2);
  CadDimension(p, text, dev1, dev2, y1, y2, xd);
}

// Horizontal dimension at height yd: vertical extension lines from each point to one unit past yd,
// the dimension line, two arrows and the text centred above it.
void CadDimensionHorizontal(DrawingContext& p, const std::string& text, Extended x1, Extended y1,
                            Extended x2, Extended y2, Extended yd) {
  if (!Drawing(p) || !Finite(p, "CadDimensionHorizontal", {x1, y1, x2, y2, yd})) return;
  const Extended u = D(p).SizeUnit;
  CadLayer(p, 3);
  const auto extension = [&](Extended x, Extended y) {
    CadLine(p, x, y, x, yd < y ? yd - u : yd + u);
  };
  extension(x1, y1);
  extension(x2, y2);
  // Sorting after the extensions puts x1 on the left, so the arrow at x1 with angle 0 reaches
  // inward.
  if (x1 > x2) std::swap(x1, x2);
  CadLine(p, x1, yd, x2, yd);
  // short ones: the arrows point in from outside
  const bool outside = u != 0 && (x2 - x1) / u <= 10;
  CadArrow(p, x1, yd, outside ? 180 : 0);
  CadArrow(p, x2, yd, outside ? 0 : 180);
  // Without text the text style and justification are left untouched.
  if (text.empty()) return;
  CadTextStyle(p, 2, 0, 3.5L * u, 2.5L * u);
  // The caller's justification is saved and restored, so centring this text does not shift later
  // texts.
  const int h = D(p).JustifyH, v = D(p).JustifyV;
  CadTextJustify(p, 1, 0);
  CadText(p, text, (x1 + x2) / 2, yd + u);
  CadTextJustify(p, h, v);
}

}  // namespace kv40::cad
