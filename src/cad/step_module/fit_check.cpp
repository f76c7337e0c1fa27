// The fit of shaft and hub: the volume both occupy, the smallest distance between them.
#include <BRepAlgoAPI_Common.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopLoc_Location.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Trsf.hxx>
#include <numbers>

#include "cad/step_module/solid_build.h"

namespace kv40::cad::step {

double Volume(const TopoDS_Shape& s) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(s, props);
  return props.Mass();
}

namespace {

double CommonArea(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepAlgoAPI_Common common(a, b);
  if (common.HasErrors()) throw BuildError{"Schnittmenge von Welle und Nabe nicht bestimmt"};
  GProp_GProps props;
  BRepGProp::SurfaceProperties(common.Shape(), props);
  return props.Mass();
}

double Distance(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  BRepExtrema_DistShapeShape distance(a, b);
  if (!distance.IsDone()) throw BuildError{"Abstand von Welle und Nabe nicht bestimmt"};
  return distance.Value();
}

}  // namespace

// Both parts are prisms along the one axis: what they share is the common area of their
// sections over the length both span, and the flanks' faces are as far apart as the flanks'
// edges in the section. So the check works in the middle plane, with curves where the solids
// would need surfaces; reading the solids back checks the same in three dimensions. With as
// many teeth on both, every pitch meets the other part alike: one pitch of the one part against
// the pitches of the other that reach into its angle tells it for all, at the cost of one.
Fit CheckFit(const PartShape& a, const PartShape& b) {
  Fit fit;
  const double length = std::min(a.z1, b.z1) - std::max(a.z0, b.z0);
  if (a.teeth != b.teeth) {
    if (length > 0) fit.commonVolume = CommonArea(a.section, b.section) * length;
    fit.gap = Distance(a.flanks, b.flanks);
    fit.distance = Distance(a.section, b.section);
    return fit;
  }
  double area = 0;
  fit.gap = fit.distance = HUGE_VAL;
  // the pieces start less than a pitch apart: two turns either way cover every neighbour
  for (int k = -2; k <= 2; ++k) {
    gp_Trsf turn;
    turn.SetRotation(gp::OZ(), k * 2 * std::numbers::pi / b.teeth);
    const TopLoc_Location at(turn);
    if (length > 0) area += CommonArea(a.piece, b.piece.Moved(at));
    fit.gap = std::min(fit.gap, Distance(a.pieceFlanks, b.pieceFlanks.Moved(at)));
    fit.distance = std::min(fit.distance, Distance(a.piece, b.piece.Moved(at)));
  }
  fit.commonVolume = area * a.teeth * std::max(length, 0.0);
  return fit;
}

}  // namespace kv40::cad::step
