// The ranges of the inputs the calculation can use, shared by its input checks and by the
// dialogs' fields so that both refuse the same values; and the check that no result of a
// run is an infinite or undefined number.
#pragma once

#include <string>
#include <string_view>

#include "base/part_pair.h"
#include "model/spec_state.h"

namespace kv40::calc {

struct InputRange {
  Extended lower;
  Extended upper;
  const char* text = "";  // the limits as the calculation's message shows them
};

// Teeth of the shaft (the hub has as many): fewer than 2 is no spline, and beyond 1000 teeth
// the teeth of any practical diameter are thinner than the smallest module.
inline constexpr InputRange kToothCountRange{2, 1000, "2..1000"};
// Normal module in mm: from fine-pitch splines to the largest gear modules.
inline constexpr InputRange kModuleRange{0.05L, 100, "0.05..100"};
// Diameters d1 .. d4 of the block in mm: up to the largest nominal size of the ISO 286 limits
// that the tip and root diameters get.
inline constexpr InputRange kDiameterRange{1, 3150, "1..3150"};
// Pressure angle in degrees (the DIN 5482 block always gives 30).
inline constexpr InputRange kPressureAngleRange{5, 45, "5..45"};
// Face widths b0, b1, b2 in mm as the calculation uses them: a width entered as 0 has become
// the default from the reference diameter before; anything thinner than 0.1 mm only
// carries load on paper.
inline constexpr InputRange kWidthRange{0.1L, 10000, "0.1..10000"};
// Connection kind: 1 fixed hub, 2 hub sliding without load, 3 hub sliding under load.
inline constexpr InputRange kConnKindRange{1, 3, "1..3"};
// Application factor KA: positive; the published factors lie between 1 and about 3.
inline constexpr InputRange kApplicationFactorRange{0.1L, 10, "0.1..10"};
// Nominal and maximum torque in N m, up to the largest drive shafts. 0 is the unloaded
// connection (the default of a new one): geometry and inspection dimensions are calculated,
// the safety factors are 0 and said to be below 1. A negative torque means nothing here.
inline constexpr InputRange kTorqueRange{0, 1e7L, "0..1e7"};
// Yield strength in N/mm^2 (the tensile strength for brittle materials): any real material.
inline constexpr InputRange kYieldRange{1, 5000, "1..5000"};
// Support factor fS and hardness factor fH of a material (allowable pressure Re fS fH): the
// handbooks give 1 to 2; 0 or less would leave no allowable pressure or a negative one, and
// beyond 10 no material carries that multiple of its yield strength.
inline constexpr InputRange kMaterialFactorRange{0.1L, 10, "0.1..10"};
// Load factors fW (change of load direction) and fL (frequency of peaks), and the load
// distribution factor K lambda: the handbooks give 0.7 to 2; they scale the safety factors
// and the flank pressure, so 0 or less turns a safety into nothing or into its opposite.
inline constexpr InputRange kLoadFactorRange{0.1L, 10, "0.1..10"};
// Diameter of the measuring balls or pins in mm: from the finest measuring wires to beyond
// the balls of the largest module. Whether a ball fits the tooth space is the calculation's
// own check (the inverse involute of its contact point).
inline constexpr InputRange kBallRange{0.01L, 1000, "0.01..1000"};
// Tolerance field positions (shaft "a" .. of 18 letters, hub "F" .. of 6) and tolerance
// series (index 1 .. 9 for the series 4 .. 12) as the tables of deviations hold them.
inline constexpr InputRange kShaftFieldRange{1, 18, "1..18"};
inline constexpr InputRange kHubFieldRange{1, 6, "1..6"};
inline constexpr InputRange kSeriesRange{1, 9, "1..9"};

// Profile shift coefficient x = xm / mn: beyond 1.5 either way the calculation refuses it.
inline constexpr Extended kMaxProfileShift = 1.5L;

// Root radius of the block in mm for part 1 (the shaft's r2) or part 2 (the hub's r1): from a
// sharp corner (0) up to the radius at which the two roundings of the generating tool's tip
// meet; beyond it the tool has no tip left to cut the root with. In whole micrometres,
// rounded down. text is empty: the limits depend on the block (see RangeText).
InputRange RootRadiusRange(const model::SpecState& s, int part);
// Whether those limits can be given: the module and profile shift they rest on are usable
// (otherwise the calculation refuses those first).
bool RoundingLimitsApply(const model::SpecState& s);
// Tip chamfer k min of the hub in mm: from 0 up to half the hub's tooth depth (d1 - d2) / 2,
// so that the flank keeps its involute.
InputRange TipChamferRange(const model::SpecState& s);
// The limits as messages show them ("0..0.61").
std::string RangeText(const InputRange& r);

// A NaN is in no range.
inline bool InRange(const InputRange& r, Extended v) {
  return v >= r.lower && v <= r.upper;
}

// Records "Fatal  : <name> nicht in <limits> !" and returns false.
bool RefuseRange(model::MessageLog& log, std::string_view name, const InputRange& r);
// True when v is inside r; else RefuseRange. Inline: a calculation asks some forty of these.
inline bool CheckRange(model::MessageLog& log, std::string_view name, const InputRange& r,
                       Extended v) {
  return InRange(r, v) || RefuseRange(log, name, r);
}

// The name of the first number of the state that is infinite, undefined or beyond what a
// double holds (what every reader of the exports would take as infinite); empty when none.
std::string FirstNonFiniteField(const model::SpecState& s);
// A run whose state holds such a number is fatal: "Fatal  : nicht endlich: <name>" (one help
// entry explains them all).
inline constexpr const char* kNotFinitePrefix = "Fatal  : nicht endlich: ";
void CheckFiniteResults(model::SpecState& s);

}  // namespace kv40::calc
