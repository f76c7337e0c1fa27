// Basic involute geometry of shaft and hub: general gear data, diameters, tool data,
// generating profile shifts, tooth and space widths, tip thickness and clearances.
#pragma once

#include "calc/math.h"
#include "model/spec_state.h"

namespace kv40::calc {

// General gear data: input checks, reference diameters, transverse pressure angle,
// undercut limit. Returns the functions of the pressure and helix angles for the steps
// after it (all 0 or 1 when a check ended the calculation).
AngleFunctions CheckBasicData(model::SpecState& s);
// Tolerances, tool data, operating pressure angle, generating profile shifts, diameters,
// pitches. A failing operating pressure angle sets fatal and the cancel flag.
void CalcGeometry(model::SpecState& s, const AngleFunctions& f, bool& cancel);
// Tip shortening, clearance, tooth depth, tooth thickness and space width, tip thickness;
// then the pair data (interference limits, usable root diameters).
void CalcToothData(model::SpecState& s, const AngleFunctions& f);

}  // namespace kv40::calc
