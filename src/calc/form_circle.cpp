// Form circles of the generated teeth and the tip-to-fillet check.
#include "calc/form_circle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/findings.h"
#include "calc/tooth_outline.h"

namespace kv40::calc {

Extended GeneratedFormDiameter(const model::SpecState& s, int part, Extended xe) {
  constexpr Extended kNone = std::numeric_limits<Extended>::quiet_NaN();
  const ToothGear g = MakeToothGear(s, part, xe);
  if (!g.failure.empty()) return kNone;
  Figure fig;
  Extended d = kNone;
  if (g.internal()) {
    // a rounding that finds no place between tip and root circle gives no form circle
    d = -2 * HubRootFillet(g, fig).flankRadius;
  } else {
    d = 2 * ExactRootFillet(g, 1, fig).meetRadius;  // the meeting point is all it needs
  }
  return fig.ok() && std::isfinite(d) ? d : kNone;
}

std::optional<Extended> ClosedFormDiameter(const model::SpecState& s, const AngleFunctions& f,
                                           int part, Extended xe) {
  // what keeps the tooth gear from being made, and operating pitch circles of a picture
  // centre distance: the general construction decides those
  const int z = s.z[part];
  if (z == 0 || !(s.mn > 0) || s.d[part] == 0 || s.db[part] == 0) return std::nullopt;
  if (s.aCad != 0 && s.d[1] + s.d[2] != 0) return std::nullopt;
  const Extended rho = s.rhoaP0[part];
  Extended d = 0;
  if (z > 0) {
    // The end of the tool's straight flank runs h below the pitch line. It generates its
    // point of the involute where the line of action crosses that depth, h / tan(alpha) along
    // the pitch line from the pitch point. The fillet meets the involute there unless it
    // undercuts it: the hand-over point must stay above the interference point, r sin²alpha
    // below the pitch line (the same test and margin as the general construction's).
    if (s.betaRad != 0) return std::nullopt;
    const Extended r = std::fabs(s.d[part]) / 2;
    const Extended h = s.haP0[part] - xe * s.mn - rho + rho * f.sinA;
    if (!(h < r * f.sinA * f.sinA - 1e-9L * s.mn)) return std::nullopt;
    const Extended along = h * f.cosA / f.sinA;
    d = 2 * std::sqrt((r - h) * (r - h) + along * along);
  } else {
    // The rounding touching the flank at radius R has its centre on the flank's normal,
    // rho from the flank towards the tooth space: on the tangent to the base circle, u - rho
    // from its point of contact (u = sqrt(R² - rb²)), so sqrt(rb² + (u - rho)²) from the axis.
    // Touching the root circle puts it at Rf - rho: u = rho + sqrt((Rf - rho)² - rb²). That
    // is the one place when the rounding touching the flank at the tip (or base) circle stays
    // clear inside the root circle. A sharp tool leaves the involute running into the root
    // circle.
    const Extended rf = std::fabs(s.d[part] - 2 * s.haP0[part] + 2 * xe * s.mn) / 2;
    const Extended rb = std::fabs(s.db[part]) / 2;
    if (!(rho > 0)) return rf >= rb ? std::optional<Extended>(-2 * rf) : std::nullopt;
    const Extended lo = std::max(std::fabs(s.da[part]), std::fabs(s.db[part])) / 2;
    const Extended centre = rf - rho;
    const Extended k = centre * centre - rb * rb;
    const Extended atLo = std::sqrt(lo * lo - rb * rb) - rho;
    if (!(centre > 0 && k - atLo * atLo > 1e-9L * rf * rf)) return std::nullopt;
    const Extended u = rho + std::sqrt(k);
    d = -2 * std::sqrt(rb * rb + u * u);
  }
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

Extended DeepestMatingTip(const model::SpecState& s, int part) {
  if (part == 1) return std::min(std::fabs(s.da[2]), s.d2);
  return -std::max(s.da[1], s.d3);
}

void CheckTipFillet(model::SpecState& s, const AngleFunctions& f) {
  auto formDiameter = [&](int i, Extended xe) {
    const std::optional<Extended> d = ClosedFormDiameter(s, f, i, xe);
    return d ? *d : GeneratedFormDiameter(s, i, xe);
  };
  for (int i = 1; i <= 2; ++i) {
    // the form circle moves with the tool's infeed; for both parts the signed larger of the
    // two limits lies nearer the mating tip
    const Extended a = formDiameter(i, s.xeminM[i]);
    const Extended b = formDiameter(i, s.xemaxM[i]);
    if (std::isnan(a) || std::isnan(b)) {
      // no tool of these data rounds the root: nothing to compare, and nothing to print
      s.dFf[i] = 0;
      model::MarkInvalid(s.log, "dFf", i, "Fehler : dFf ! (" + base::IntToText(i) + ")");
      continue;
    }
    s.dFf[i] = std::max(a, b);
    if (DeepestMatingTip(s, i) < s.dFf[i]) RecordPart(s.log, "Fehler : dNf < dFf ! (", i, ")");
  }
}

}  // namespace kv40::calc
