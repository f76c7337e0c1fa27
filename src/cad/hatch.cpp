// Hatching through the kernel: outline as a polyline, then the clipped hatch lines.
#include "cad/hatch.h"

#include "base/format.h"
#include "cad/graphic_session.h"
#include "cad/kernel.h"

namespace kv40::cad {

// Adds the text to the drawing's messages and sets cancel, which makes any later Hatch call return
// at once.
void DrawingFault(DrawingContext& p, const std::string& text) {
  p.drawing.messages.Add(text);
  p.cancel = true;
}

void HatchReset(DrawingContext& p) {
  p.drawing.hatch.points.clear();
}

void HatchPoint(DrawingContext& p, Extended x, Extended y) {
  // The count is checked before adding, so the list never exceeds kMaxHatchPoints; a refused point
  // leaves the earlier points in place.
  if (p.drawing.hatch.points.size() >= kMaxHatchPoints) {
    DrawingFault(p, kHatchPointFault);
    return;
  }
  p.drawing.hatch.points.push_back({x, y});
}

void HatchMode(DrawingContext& p, int mode) {
  p.drawing.hatch.mode = mode;
}

void Hatch(DrawingContext& p, int n, Extended angle, Extended distance) {
  if (p.cancel) return;
  const std::vector<Point>& all = p.drawing.hatch.points;
  if (n == 0) n = static_cast<int>(all.size());
  // A negative count, or one larger than the points collected, is a fatal fault rather than being
  // clamped.
  if (n > kMaxHatchPoints || n < 0 || n > static_cast<int>(all.size())) {
    DrawingFault(p, "Fatal  : " + base::IntToText(n) + " schraff !");
    return;
  }
  std::vector<Point> poly(all.begin(), all.begin() + n);
  if (poly.empty()) return;
  // Closing appends a copy of the first point, so a square of 4 points becomes 5.
  if (!(poly.back() == poly.front())) poly.push_back(poly.front());

  const int mode = p.drawing.hatch.mode;
  // Mode 2 hatches without an outline. Mode 1 puts the outline on layer 5 and the hatch lines on
  // layer 3.
  if (mode != 2) {
    if (mode == 1) CadLayer(p, 5);
    CadBeginPolyline(p);
    for (const Point& q : poly)
      CadVertex(p, q.x, q.y, 0);
    CadEndPolyline(p);
  }
  const HatchLinesResult r = HatchLines(poly, angle, distance);
  if (!r.fault.empty()) {
    DrawingFault(p, r.fault);
    return;
  }
  // For angle 0 the outline is still drawn; only the hatch lines are left out.
  if (angle == 0) return;
  if (mode == 1 || mode == 2) CadLayer(p, 3);
  for (const Segment& s : r.segments)
    CadLine(p, s.a.x, s.a.y, s.b.x, s.b.y);
}

}  // namespace kv40::cad
