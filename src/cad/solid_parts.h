// What the 3D model of the connection is made of: the sections of shaft and hub as their
// tooth-form pictures generate them, where each lies, and the flank clearance the
// calculation expects between them.
#pragma once

#include <string>
#include <vector>

#include "calc/tooth_section.h"
#include "model/spec_state.h"

namespace kv40::cad {

// The tooth-form views a 3D model is made of: the shaft, the hub, both.
enum class SolidChoice { Shaft = 1, Hub = 2, Both = 3 };

struct SolidPart {
  std::string name;  // "Welle", "Nabe"
  double red = 0, green = 0, blue = 0;
  calc::ToothSection section;
  Extended rotation = 0;     // of the first tooth, counter-clockwise, radians
  Extended outerRadius = 0;  // the hub's ring; 0 for the shaft
  Extended z0 = 0, z1 = 0;   // along the axis, centred on the middle plane
};

struct SolidPlan {
  std::vector<SolidPart> parts;
  bool fitCheck = false;  // both parts: their fit is checked
  // The clearance between the flanks of shaft and hub, normal to them, with the shaft centred
  // in the hub's spaces as the meshing picture shows it (negative: they overlap).
  Extended flankGap = 0;
  std::string failure;  // why no model can be made, or empty

  bool ok() const { return failure.empty(); }
};

// Shaft and hub at the generating profile shifts of their tooth-form pictures (xem): the shaft
// over its length b1, the hub a ring of diameter 1.5 dB over b2, both on one axis and about
// one middle plane, the shaft's tooth centred in a space of the hub.
SolidPlan PlanSolids(const model::SpecState& s, SolidChoice choice);

}  // namespace kv40::cad
