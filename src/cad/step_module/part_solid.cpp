// A part's section as edges (circle arcs, cubic B-splines through the exact points), all its
// teeth as one wire, the face and the prism along the axis.
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>
#include <numbers>

#include "cad/step_module/solid_build.h"

namespace kv40::cad::step {
namespace {

// The section lies in the middle plane z = 0.
gp_Pnt At(Kv40Point p) {
  return gp_Pnt(p.x, p.y, 0);
}

Handle(Geom_Curve) ArcCurve(const Kv40Edge& e) {
  const gp_Circ circle(gp_Ax2(At(e.centre), gp_Dir(0, 0, 1)), e.radius);
  GC_MakeArcOfCircle arc(circle, At(e.from), At(e.to), e.ccw != 0);
  if (!arc.IsDone()) throw BuildError{"Kreisbogen der Zahnform nicht erzeugt"};
  return Handle(Geom_Curve)(arc.Value());
}

// The cubic B-spline through the points at their parameters, with the end derivatives given;
// deviation grows to its largest distance from the exact check points.
Handle(Geom_Curve) CurveThrough(const Kv40Edge& e, double& deviation) {
  if (e.count < 2) throw BuildError{"Kurve der Zahnform ohne Punkte"};
  Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, e.count);
  Handle(TColStd_HArray1OfReal) params = new TColStd_HArray1OfReal(1, e.count);
  for (int k = 0; k < e.count; ++k) {
    points->SetValue(k + 1, At(e.points[k]));
    params->SetValue(k + 1, e.params[k]);
  }
  GeomAPI_Interpolate interpolate(points, params, Standard_False, 1e-12);
  interpolate.Load(gp_Vec(e.startTangent.x, e.startTangent.y, 0),
                   gp_Vec(e.endTangent.x, e.endTangent.y, 0), Standard_False);
  interpolate.Perform();
  if (!interpolate.IsDone()) throw BuildError{"Kurve der Zahnform nicht erzeugt"};
  Handle(Geom_BSplineCurve) curve = interpolate.Curve();
  for (int k = 0; k < e.checkCount; ++k)
    deviation = std::max(deviation, curve->Value(e.checkParams[k]).Distance(At(e.checkPoints[k])));
  return curve;
}

// All teeth of the section as one closed wire, counter-clockwise about the axis; the edges
// of the flanks beside it.
struct TeethOutline {
  TopoDS_Wire wire;
  std::vector<TopoDS_Edge> flanks;
  std::vector<TopoDS_Edge> firstPitch;  // the edges of the first pitch, in order
};

TeethOutline TeethWire(const Kv40Part& part, double& deviation) {
  const int n = part.edgeCount;
  if (n < 1 || part.teeth < 1) throw BuildError{"Zahnform ohne Kanten"};
  std::vector<Handle(Geom_Curve)> pitch;
  for (int e = 0; e < n; ++e) {
    const Kv40Edge& edge = part.pitch[e];
    pitch.push_back(edge.kind == KV40_EDGE_ARC ? ArcCurve(edge) : CurveThrough(edge, deviation));
  }
  const double step = 2 * std::numbers::pi / part.teeth;
  // one vertex for each edge start, shared with the edge before it
  std::vector<TopoDS_Vertex> vertices;
  std::vector<gp_Trsf> turns(static_cast<std::size_t>(part.teeth));
  for (int k = 0; k < part.teeth; ++k) {
    turns[static_cast<std::size_t>(k)].SetRotation(gp::OZ(), part.rotation + k * step);
    for (int e = 0; e < n; ++e) {
      const gp_Pnt p = At(part.pitch[e].from).Transformed(turns[static_cast<std::size_t>(k)]);
      vertices.push_back(BRepBuilderAPI_MakeVertex(p));
    }
  }
  BRepBuilderAPI_MakeWire wire;
  TeethOutline outline;
  const std::size_t total = vertices.size();
  for (std::size_t i = 0; i < total; ++i) {
    const std::size_t e = i % static_cast<std::size_t>(n);
    const auto& curve = pitch[e];
    Handle(Geom_Curve) turned =
        Handle(Geom_Curve)::DownCast(curve->Transformed(turns[i / static_cast<std::size_t>(n)]));
    BRepBuilderAPI_MakeEdge edge(turned, vertices[i], vertices[(i + 1) % total]);
    if (!edge.IsDone()) throw BuildError{"Kante der Zahnform nicht erzeugt"};
    wire.Add(edge.Edge());
    if (!wire.IsDone()) throw BuildError{"Umriss der Zahnform nicht geschlossen"};
    if (part.pitch[e].flank) outline.flanks.push_back(wire.Edge());
    if (i < static_cast<std::size_t>(n)) outline.firstPitch.push_back(wire.Edge());
  }
  outline.wire = wire.Wire();
  return outline;
}

TopoDS_Wire CircleWire(double radius) {
  Handle(Geom_Circle) circle = new Geom_Circle(gp::XOY(), radius);
  return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle)).Wire();
}

TopoDS_Edge Segment(const gp_Pnt& a, const gp_Pnt& b) {
  return BRepBuilderAPI_MakeEdge(a, b).Edge();
}

// The section between the radial lines through both ends of the first pitch: every pitch of the
// section is this piece turned. The shaft's piece reaches to the axis, the hub's to its ring.
TopoDS_Face PitchPiece(const Kv40Part& part, const std::vector<TopoDS_Edge>& pitch) {
  BRepBuilderAPI_MakeWire wire;
  const gp_Pnt first = BRep_Tool::Pnt(TopExp::FirstVertex(pitch.front(), Standard_True));
  const gp_Pnt last = BRep_Tool::Pnt(TopExp::LastVertex(pitch.back(), Standard_True));
  if (part.outerRadius > 0) {
    // counter-clockwise: the teeth backwards, out along the first line, the ring, back in
    for (auto it = pitch.rbegin(); it != pitch.rend(); ++it)
      wire.Add(TopoDS::Edge(it->Reversed()));
    const auto out = [&](const gp_Pnt& p) {
      const double r = std::hypot(p.X(), p.Y());
      return gp_Pnt(p.X() * part.outerRadius / r, p.Y() * part.outerRadius / r, 0);
    };
    wire.Add(Segment(first, out(first)));
    const gp_Circ ring(gp::XOY(), part.outerRadius);
    wire.Add(BRepBuilderAPI_MakeEdge(
                 GC_MakeArcOfCircle(ring, out(first), out(last), Standard_True).Value())
                 .Edge());
    wire.Add(Segment(out(last), last));
  } else {
    for (const TopoDS_Edge& e : pitch)
      wire.Add(e);
    wire.Add(Segment(last, gp::Origin()));
    wire.Add(Segment(gp::Origin(), first));
  }
  if (!wire.IsDone()) throw BuildError{"Teilung der Zahnform nicht geschlossen"};
  BRepBuilderAPI_MakeFace face(wire.Wire(), Standard_True);
  if (!face.IsDone()) throw BuildError{"Teilung der Zahnform ohne Fläche"};
  return face.Face();
}

TopoDS_Compound Compound(const std::vector<TopoDS_Edge>& edges, std::size_t count) {
  BRep_Builder builder;
  TopoDS_Compound c;
  builder.MakeCompound(c);
  for (std::size_t i = 0; i < std::min(count, edges.size()); ++i)
    builder.Add(c, edges[i]);
  return c;
}

}  // namespace

PartShape PartSolid(const Kv40Part& part, double& deviation) {
  const TeethOutline outline = TeethWire(part, deviation);
  const TopoDS_Wire& teeth = outline.wire;
  TopoDS_Face face;
  if (part.outerRadius > 0) {
    // the hub: a ring whose hole is the internal teeth
    BRepBuilderAPI_MakeFace ring(CircleWire(part.outerRadius), Standard_True);
    ring.Add(TopoDS::Wire(teeth.Reversed()));
    if (!ring.IsDone()) throw BuildError{"Stirnfläche der Nabe nicht erzeugt"};
    face = ring.Face();
  } else {
    BRepBuilderAPI_MakeFace plain(teeth, Standard_True);
    if (!plain.IsDone()) throw BuildError{"Stirnfläche der Welle nicht erzeugt"};
    face = plain.Face();
  }
  PartShape shape;
  shape.section = face;
  shape.flanks = Compound(outline.flanks, outline.flanks.size());
  shape.teeth = part.teeth;
  shape.piece = PitchPiece(part, outline.firstPitch);
  std::vector<TopoDS_Edge> firstFlanks;
  for (int e = 0; e < part.edgeCount; ++e) {
    if (part.pitch[e].flank) firstFlanks.push_back(outline.firstPitch[static_cast<std::size_t>(e)]);
  }
  shape.pieceFlanks = Compound(firstFlanks, firstFlanks.size());
  shape.z0 = part.z0;
  shape.z1 = part.z1;
  // the solid: the section moved to the part's first end face and drawn out along the axis
  gp_Trsf start;
  start.SetTranslation(gp_Vec(0, 0, part.z0));
  const TopoDS_Shape base = BRepBuilderAPI_Transform(face, start, Standard_True).Shape();
  BRepPrimAPI_MakePrism prism(base, gp_Vec(0, 0, part.z1 - part.z0));
  if (!prism.IsDone()) throw BuildError{"Extrusion der Zahnform fehlgeschlagen"};
  TopExp_Explorer solids(prism.Shape(), TopAbs_SOLID);
  if (!solids.More()) throw BuildError{"Extrusion ergibt keinen Körper"};
  shape.solid = TopoDS::Solid(solids.Current());
  if (!BRepCheck_Analyzer(shape.solid).IsValid()) throw BuildError{"Körper ungültig"};
  return shape;
}

}  // namespace kv40::cad::step
