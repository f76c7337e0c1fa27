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
    d = InvoluteStartDiameter(g, model::ToothFormOptions{});
  } else {
    d = 2 * ExactRootFillet(g, 1, fig).meetRadius;  // the meeting point is all it needs
  }
  return fig.ok() && std::isfinite(d) ? d : kNone;
}

Extended DeepestMatingTip(const model::SpecState& s, int part) {
  if (part == 1) return std::min(std::fabs(s.da[2]), s.d2);
  return -std::max(s.da[1], s.d3);
}

void CheckTipFillet(model::SpecState& s) {
  for (int i = 1; i <= 2; ++i) {
    // the form circle moves with the tool's infeed; for both parts the signed larger of the
    // two limits lies nearer the mating tip
    const Extended a = GeneratedFormDiameter(s, i, s.xeminM[i]);
    const Extended b = GeneratedFormDiameter(s, i, s.xemaxM[i]);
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
