// The form circle of the generated teeth (where the involute starts above the root fillet) and
// the check that the mating part's tip stays on the involute.
#pragma once

#include <optional>

#include "calc/math.h"
#include "model/spec_state.h"

namespace kv40::calc {

// The form diameter of part 1 (shaft) or 2 (hub) cut at the generating profile shift xe,
// signed like the part's diameters: for the shaft the diameter where the fillet its tool's tip
// rounding generates meets the involute, for the hub where the rounding of its tool's tip
// touches the flank. NaN when the teeth cannot be generated.
Extended GeneratedFormDiameter(const model::SpecState& s, int part, Extended xe);

// The same without making the tooth gear, where the form diameter has a closed form (f holds
// the functions of the pressure angle):
// - a shaft without undercut: the fillet meets the involute at the point that the end of the
//   tool's straight flank generates;
// - a hub whose tip-rounding circle finds its place between the tip and the root circle: the
//   circle touching the involute has its centre on the involute's normal, the tangent to the
//   base circle.
// Nothing where only the general construction can answer (an undercut, a case near one of
// these limits, teeth that cannot be generated); the answer agrees with it to rounding.
std::optional<Extended> ClosedFormDiameter(const model::SpecState& s, const AngleFunctions& f,
                                           int part, Extended xe);

// The mating tip at the limit that reaches deepest into part i, signed like part i's diameters:
// for the shaft the smallest hub bore (the calculated one or d2, the lower limit of d2 H11 on
// the drawing), for the hub the largest shaft tip (the calculated one or d3, the upper limit
// of d3 h11).
Extended DeepestMatingTip(const model::SpecState& s, int part);

// dFf of both parts at the tooth-thickness limit that puts the form circle furthest towards
// the mating tip, then "Fehler : dNf < dFf ! (i)" for a part whose form circle the mating tip
// reaches past: its tip corners then run on the root fillet instead of the involute. A form
// circle that cannot be found (no fillet fits the tool's data) is "Fehler : dFf ! (i)" and 0.
void CheckTipFillet(model::SpecState& s, const AngleFunctions& f);

}  // namespace kv40::calc
