// The exact transverse section of shaft or hub for solid models: one pitch of the generated
// outline as circle arcs and smooth curves laid through exact points.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/tooth_gear.h"

namespace kv40::calc {

// A circle arc from `from` to `to`, counter-clockwise when ccw.
struct SectionArc {
  Point2 centre;
  Extended radius = 0;
  bool ccw = true;
  Point2 from, to;
};

// A smooth curve through exact points at increasing parameters, run from the first point to
// the last; the derivatives with respect to the parameter at both ends; and exact points at a
// quarter, half and three quarters of each step for checking the curve laid through them.
struct SectionCurve {
  bool flank = false;  // an involute flank (else a root fillet)
  std::vector<Point2> points;
  std::vector<Extended> params;
  Point2 startTangent, endTangent;
  std::vector<Point2> checkPoints;
  std::vector<Extended> checkParams;
};

using SectionEdge = std::variant<SectionArc, SectionCurve>;

Point2 StartOf(const SectionEdge& e);
Point2 EndOf(const SectionEdge& e);

// One pitch of the boundary in the frame with a tooth on the positive y axis (radii positive,
// also for the hub), running counter-clockwise about the centre: the right root fillet from its
// foot, the right flank, the tip land, the left flank, the left root fillet and the root land
// to the foot of the next tooth. The next pitch is this one turned counter-clockwise by one
// pitch angle; each edge starts exactly where the one before it ends.
struct ToothSection {
  int teeth = 0;
  std::vector<SectionEdge> pitch;
  Extended tipRadius = 0;
  Extended rootRadius = 0;
  std::string failure;  // why there is no section, or empty

  bool ok() const { return failure.empty(); }
};

// Points per flank and per root fillet: enough for a cubic curve through them to stay well
// within a tenth of a micrometre of the true form.
inline constexpr int kSectionSamples = 24;

// The section of a part as its tooth-form pictures generate it: involute flanks, for the shaft
// the root fillet its tool's tip rounding generates (for every shaft, also where the pictures
// draw the fillet circle), for the hub the tip-radius circle touching flank and root circle,
// tip and root lands as circle arcs.
ToothSection MakeToothSection(const ToothGear& g, int samples = kSectionSamples);

}  // namespace kv40::calc
