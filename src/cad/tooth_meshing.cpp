// Pictures 7 and 8: shaft and hub in mesh, a few teeth with their data, and the whole pair.
#include <algorithm>
#include <cmath>
#include <variant>

#include "base/format.h"
#include "cad/arc_labels.h"
#include "cad/tooth_emit.h"
#include "cad/tooth_marks.h"
#include "cad/tooth_pictures.h"
#include "calc/tooth_outline.h"
#include "calc/tooth_tool.h"

namespace kv40::cad {
namespace {

constexpr Extended kDeg = 180 / kPi;

struct Pair {
  calc::ToothGear shaft, hub;
  calc::Figure shaftTooth, hubTooth;  // the outlines of the blocks EVOLV1 and EVOLV2
};

// Both gears and their tooth outlines; nullopt (the failure recorded, the drawing cancelled)
// when a gear cannot be made.
std::optional<Pair> Gears(DrawingContext& p) {
  const model::SpecState& s = p.connection;
  Pair g{calc::MakeToothGear(s, 1, s.xem[1]), calc::MakeToothGear(s, 2, s.xem[2]), {}, {}};
  for (const calc::ToothGear* x : {&g.shaft, &g.hub}) {
    if (!x->failure.empty()) {
      FailDrawing(p, x->failure);
      return std::nullopt;
    }
  }
  g.shaftTooth = calc::ToothOutline(g.shaft, p.toothForm);
  g.hubTooth = calc::ToothOutline(g.hub, p.toothForm);
  return g;
}

// Where shaft and hub appear together the hub's outline goes onto a layer (and colour) of its
// own, so that the two parts can be told apart and switched separately.
constexpr int kHubOutlineLayer = 4;

calc::Figure OnHubLayer(calc::Figure f) {
  for (calc::FigEntity& e : f.entities) {
    std::visit(
        [](auto& x) {
          if (x.layer == calc::kOutlineLayer) x.layer = kHubOutlineLayer;
        },
        e);
  }
  return f;
}

void Begin(GraphicSession& p, const CadTarget& target, Extended xmin, Extended ymin, Extended xmax,
           Extended ymax, const Pair& g) {
  CadBeginDrawing(p, target);
  CadLayer(p, 0);
  CadLimits(p, xmin, ymin, xmax, ymax);
  CadTables(p, p.toothForm.drawDiameters == 2 ? 2 : 0);
  CadBeginBlocks(p);
  DefineBlock(p, "EVOLV1", g.shaftTooth);
  DefineBlock(p, "EVOLV2", OnHubLayer(g.hubTooth));
}

void StartEntities(DrawingContext& p) {
  CadEndSection(p);
  CadEntities(p);
  CadLayer(p, 0);
}

void Finish(GraphicSession& p) {
  CadEndSection(p);
  CadEndDrawing(p);
  ShowDrawingFailure(p);
}

// The data of the meshing: general lines, then six lines for each part.
std::vector<std::string> MeshingData(const DrawingInputs& p, const Pair& g) {
  const model::SpecState& s = p.connection;
  const base::NumberFormat& nf = p.fmt();
  const std::string deg = base::AngleUnit(nf);
  std::vector<std::string> l = {
      "mn = " + base::FormatLengthFull(nf, s.mn),
      "alpha= " + base::FormatSig(nf, s.alpha) + deg,
      "beta = " + base::FormatSig(nf, s.beta) + deg,
      "a = " + base::FormatLengthFull(nf, s.aCad),
      "x1 = " + base::FormatTrimmed(nf, 4, s.x[1]),
      "phi = " + base::FormatSig(nf, s.rotAngle1) + deg,
  };
  for (const calc::ToothGear* x : {&g.shaft, &g.hub}) {
    const std::string i = std::to_string(x->part);
    auto len = [&](Extended v) { return base::FormatLengthDec(nf, 3, std::fabs(v)); };
    l.push_back("z" + i + "  = " + base::IntToText(x->z));
    l.push_back("dw" + i + " = " + len(x->dwe));
    l.push_back("df" + i + " = " + len(x->dfe));
    l.push_back("da" + i + " = " + len(x->dae));
    l.push_back("db" + i + " = " + len(x->db));
    l.push_back("xe" + i + " = " + base::FormatSig(nf, x->xe));
  }
  return l;
}

}  // namespace

void DrawMeshing(GraphicSession& p, const CadTarget& target) {
  const auto g = Gears(p);
  if (!g) {
    ShowDrawingFailure(p);
    return;
  }
  const model::SpecState& s = p.connection;
  const Extended m = s.mn, a = s.aCad;
  // two pitches either side hold the four hub teeth
  const Extended span = std::min<Extended>(2.2L * 360 / g->shaft.teeth(), 180) / kDeg;
  const Extended outer = std::fabs(g->hub.dfe) / 2 + std::fabs(a) + 0.5L * m;
  // the base circles' arcs, drawn with the diameters, can lie below the shaft's root
  const Extended inner =
      p.toothForm.drawDiameters == 2
          ? std::min({g->shaft.dfe, g->shaft.db, std::fabs(g->hub.db), g->shaft.dNf}) / 2
          : g->shaft.dfe / 2;
  const Extended half = span >= kPi / 2 ? outer : outer * std::sin(span);
  const Extended ymin = std::min(inner * std::cos(span), outer * std::cos(span)) - 0.5L * m;
  const Extended ymax = outer + std::max<Extended>(a, 0);
  // the data below the teeth in three columns: general, shaft, hub
  const std::vector<std::string> data = MeshingData(p, *g);
  std::size_t longest = 0;
  for (const auto& l : data)
    longest = std::max(longest, l.size());
  const Extended column = 2 * half / 3;
  const Extended th = std::min<Extended>(column / ((longest + 2) * 0.8L), 0.2L * m);
  const Extended blockTop = ymin, blockBottom = ymin - th * (1.6L * 6 + 1.5L);
  Begin(p, target, -half - 0.3L * m, blockBottom - 0.3L * m, half + 0.3L * m, ymax, *g);
  StartEntities(p);
  const calc::Meshing mesh = calc::MeshingPlacements(s.z[1], s.z[2], a, s.rotAngle1);
  InsertEach(p, "EVOLV1", mesh.shaftTeeth);
  InsertEach(p, "EVOLV2", mesh.hubTeeth);
  CadLayer(p, 1);
  CadLine(p, 0, ymin + 0.2L * m, 0, ymax);
  if (p.toothForm.drawDiameters == 2) {
    const Extended open = 0.8L * span * kDeg;
    const calc::ToothGear& h = g->hub;
    const calc::ToothGear& w = g->shaft;
    const struct {
      const char* label;
      Extended d;
      int layer;
      bool hubSide;
    } arcs[] = {{"db2", h.db, 25, true},  {"df2", h.dfe, 19, true},  {"d2", h.d, 17, true},
                {"dw2", h.dwe, 18, true}, {"dFa", h.dFa, 29, true},  {"dNf", w.dNf, 24, false},
                {"db1", w.db, 25, false}, {"df1", w.dfe, 19, false}, {"d1", w.d, 17, false},
                {"dw1", w.dwe, 18, false}};
    // the hub's labels at the left ends, the shaft's at the right ends
    std::vector<ArcLabel> labels;
    for (const auto& arc : arcs) {
      const Extended R = std::fabs(arc.d) / 2;
      if (R > 0) {
        labels.push_back(
            {arc.label, 0, arc.hubSide ? a : 0, R, 90, arc.hubSide ? -1 : 1, open, arc.layer});
      }
    }
    const Extended lh = 0.6L * th;
    const Extended side = half + 0.3L * m;
    // clear of the teeth and the centre line
    std::vector<Segment> drawn{{{0, ymin + 0.2L * m}, {0, ymax}}};
    AddSegments(drawn, g->shaftTooth, mesh.shaftTeeth);
    AddSegments(drawn, g->hubTooth, mesh.hubTeeth);
    DrawLabelledArcs(p, labels, lh, 0.8L * lh, {-side, blockTop, side, ymax}, drawn);
  }
  CadLayer(p, 3);
  CadRectangle(p, -half, blockTop, half, blockBottom);
  CadLayer(p, 4);
  CadTextStyle(p, 2, 0, th, 0.8L * th);
  for (std::size_t k = 0; k < data.size(); ++k) {
    if (k % 6 == 0) CadMoveTo(p, -half + (k / 6) * column + 0.8L * th, blockTop - 1.8L * th);
    CadTextLine(p, data[k]);
  }
  Finish(p);
}

void DrawPair(GraphicSession& p, const CadTarget& target) {
  const auto g = Gears(p);
  if (!g) {
    ShowDrawingFailure(p);
    return;
  }
  const model::SpecState& s = p.connection;
  const Extended m = s.mn, a = s.aCad;
  const Extended e =
      std::max(std::fabs(g->hub.df) / 2 + m, g->shaft.da0 / 2 + 1.5L * m) + std::fabs(a);
  Begin(p, target, -e, -e, e, e, *g);
  for (const calc::ToothGear* x : {&g->shaft, &g->hub}) {
    const std::string n = std::to_string(x->part);
    CadBlock(p, "RAD" + n);
    CadLayer(p, 0);
    InsertEach(p, "EVOLV" + n, calc::ToothPlacements(*x));
    CadEndBlock(p);
  }
  StartEntities(p);
  const calc::GearPair pair = calc::PairPlacements(s.z[1], s.z[2], a, s.rotAngle1);
  InsertEach(p, "RAD1", {pair.shaft});
  InsertEach(p, "RAD2", {pair.hub});
  if (p.toothForm.drawDiameters == 2) {
    const auto shaft = DiameterMarks(g->shaft, p.toothForm, true);
    const auto hub = DiameterMarks(g->hub, p.toothForm, true);
    DrawDiameterCircles(p, shaft, 0, 0);
    DrawDiameterCircles(p, hub, 0, a);
    const Extended h = 2 * e / 80;  // the lists in the corners beside the gears
    // the shaft's in the upper left corner, the hub's in the upper right one: one list below
    // the other would reach down beside the gears and cross their circles
    ListDiameters(p, shaft, "1", -e + h, e - 2 * h, h);
    ListDiameters(p, hub, "2", e - h - ListWidth(p, hub, "2", h), e - 2 * h, h);
  }
  Finish(p);
}

}  // namespace kv40::cad
