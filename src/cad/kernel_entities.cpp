// The kernel's entity calls: origin, checks, text justification, polylines with bulges.
#include <cmath>

#include "base/utf8.h"
#include "cad/cad_text.h"
#include "cad/dxf_writer.h"
#include "cad/kernel_internal.h"

namespace kv40::cad {
namespace detail {

// Checks p.drawing.output, not the recorder, so a block being recorded still needs an open device.
bool Drawing(const DrawingContext& p) {
  return !p.cancel && p.drawing.output != nullptr;
}

CadOutput& Target(DrawingContext& p) {
  DrawingState& d = D(p);
  // While a recorder is set, every entity goes to it instead of the device.
  if (d.recorder) return *d.recorder;
  return *d.output;
}

// Setting cancel makes every later call that tests Drawing return at once.
void Fail(DrawingContext& p, const std::string& text) {
  D(p).messages.Add(text);
  p.cancel = true;
}

// Stops at the first non-finite value, naming the call in the message and cancelling the drawing.
bool Finite(DrawingContext& p, const char* call, std::initializer_list<Extended> values) {
  for (const Extended v : values) {
    if (!std::isfinite(v)) {
      Fail(p, std::string("Ungültige Zahl in ") + call + ": Zeichnung abgebrochen");
      return false;
    }
  }
  return true;
}

void EmitLine(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2) {
  Target(p).Line(x1, y1, x2, y2);
}

void EmitArc(DrawingContext& p, Extended xc, Extended yc, Extended a1, Extended a2, Extended r) {
  // A zero radius emits nothing.
  if (r == 0) return;
  // A full turn is a circle on every device (the window would draw a zero-length chord).
  if (IsFullCircle(a1, a2)) {
    Target(p).Circle(xc, yc, r);
  } else {
    Target(p).Arc(xc, yc, a1, a2, r);
  }
}

void EmitText(DrawingContext& p, const std::string& text, Extended x, Extended y,
              const CadTextFormat& f) {
  Target(p).Text(text, x, y, f);
}

// Emits the arc from (x1, y1) to (x2, y2) with included angle phi in radians: the centre lies
// (c/2)/tan(phi/2) from the chord's midpoint along the chord's left normal. Example: (0,0) to
// (2,0) with phi = π gives dist ≈ 0, centre (1,0), r = 1, a1 = 180, a2 = 0.
void ArcThrough(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2,
                Extended phi) {
  const Extended dx = x2 - x1;
  const Extended dy = y2 - y1;
  const Extended c = std::hypot(dx, dy);
  if (c == 0) {
    D(p).messages.Add("GetArcCenter l12=0");
    return;
  }
  const Extended s = std::sin(phi / 2);
  // sin(phi/2) near zero means a full turn or a multiple of it, where the centre is undefined; the
  // segment is drawn straight.
  if (std::fabs(s) < 1e-12L) {
    D(p).messages.Add("Fehler in GetArcCenter (dphi = " + SigText(p.fmt(), phi) + " ! ");
    EmitLine(p, x1, y1, x2, y2);
    return;
  }
  const Extended dist = (c / 2) / std::tan(phi / 2);
  const Extended xc = (x1 + x2) / 2 - dy / c * dist;
  const Extended yc = (y1 + y2) / 2 + dx / c * dist;
  const Extended r = std::fabs((c / 2) / s);
  const auto angle = [&](Extended x, Extended y) {
    // Degrees in [0, 360).
    Extended a = std::atan2(y - yc, x - xc) / model::kDegToRad;
    return a < 0 ? a + 360 : a;
  };
  const Extended a1 = angle(x1, y1);
  const Extended a2 = angle(x2, y2);
  // For a negative phi the end point's angle is passed first.
  if (phi > 0) {
    EmitArc(p, xc, yc, a1, a2, r);
  } else {
    EmitArc(p, xc, yc, a2, a1, r);
  }
}

void BeginPolylineAt(DrawingContext& p) {
  DrawingState& d = D(p);
  // The device gets the polyline whole only when it takes polylines and no block is being
  // recorded; otherwise VertexAt breaks it into lines and arcs. VertexCount 1 marks that the next
  // vertex is the first.
  d.polylineWhole = !d.recorder && d.output->TakesPolylines();
  if (d.polylineWhole) d.output->BeginPolyline();
  d.VertexCount = 1;
  d.PrevBulge = 0;
}

void VertexAt(DrawingContext& p, Extended x, Extended y, Extended bulgeAngle) {
  DrawingState& d = D(p);
  // A non-zero bulge angle whose half has a sine near zero, e.g. 2π, cannot be sent as a bulge.
  const bool fullTurn = bulgeAngle != 0 && std::fabs(std::sin(bulgeAngle / 2)) < 1e-12L;
  if (d.polylineWhole) {
    if (fullTurn) {
      d.messages.Add("Fehler in GetArcCenter (dphi = " + SigText(p.fmt(), bulgeAngle) + " ! ");
    }
    // The device bulge is tan(angle/4), e.g. a half circle (π) gives 1; a full turn goes as 0, a
    // straight segment.
    d.output->Vertex(x, y, fullTurn ? 0 : std::tan(bulgeAngle / 4));
  } else if (d.VertexCount > 1) {
    if (d.PrevBulge == 0) {
      EmitLine(p, d.PrevX, d.PrevY, x, y);
    } else {
      ArcThrough(p, d.PrevX, d.PrevY, x, y, d.PrevBulge);
    }
  }
  // Kept in whole mode too, so the state stays the same in both modes.
  d.PrevX = x;
  d.PrevY = y;
  d.PrevBulge = bulgeAngle;
  ++d.VertexCount;
}

void EndPolylineAt(DrawingContext& p) {
  DrawingState& d = D(p);
  if (d.polylineWhole) d.output->EndPolyline();
  // Cleared so the next polyline decides its mode again.
  d.polylineWhole = false;
}

}  // namespace detail

using namespace detail;

void CadLine(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2) {
  if (!Drawing(p) || !Finite(p, "CadLine", {x1, y1, x2, y2})) return;
  const DrawingState& d = D(p);
  EmitLine(p, x1 + d.OriginX, y1 + d.OriginY, x2 + d.OriginX, y2 + d.OriginY);
}

void CadCircle(DrawingContext& p, Extended xc, Extended yc, Extended r) {
  if (!Drawing(p) || !Finite(p, "CadCircle", {xc, yc, r})) return;
  const DrawingState& d = D(p);
  // A circle bypasses EmitArc, so a zero radius is still sent.
  Target(p).Circle(xc + d.OriginX, yc + d.OriginY, r);
}

void CadArc(DrawingContext& p, Extended xc, Extended yc, Extended a1, Extended a2, Extended r) {
  if (!Drawing(p) || !Finite(p, "CadArc", {xc, yc, a1, a2, r})) return;
  const DrawingState& d = D(p);
  EmitArc(p, xc + d.OriginX, yc + d.OriginY, a1, a2, r);
}

// Empty text draws nothing. Justification moves the point by an estimated width of characters ×
// height × width ratio: JustifyH 1 centres and 2 right-aligns, JustifyV 1 centres and 2
// top-aligns; e.g. 4 characters, height 2.5, ratio 0.7 give width 7, so centring moves x by 3.5.
void CadText(DrawingContext& p, const std::string& text, Extended x, Extended y) {
  if (text.empty() || !Drawing(p) || !Finite(p, "CadText", {x, y})) return;
  const DrawingState& d = D(p);
  const auto n = static_cast<Extended>(base::CharCount(text));
  const Extended h = d.text.height;
  x += d.OriginX;
  y += d.OriginY;
  if (d.JustifyH == 1) x -= n * h * d.text.width * 0.5L;
  if (d.JustifyH == 2) x -= n * h * d.text.width;
  if (d.JustifyV == 1) y -= h * 0.5L;
  if (d.JustifyV == 2) y -= h;
  CadTextFormat f = d.text;
  f.justifyH = d.JustifyH;
  EmitText(p, text, x, y, f);
}

void CadTextLine(DrawingContext& p, const std::string& text) {
  if (!Drawing(p)) return;
  DrawingState& d = D(p);
  CadText(p, text, d.CursorX, d.CursorY);
  // The cursor drops 1.6 line heights times LineSpacing even for an empty text, so an empty line
  // still takes up space.
  d.CursorY -= d.text.height * 1.6L * d.LineSpacing;
}

void CadSolid(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2, Extended x3,
              Extended y3, Extended x4, Extended y4) {
  if (!Drawing(p) || !Finite(p, "CadSolid", {x1, y1, x2, y2, x3, y3, x4, y4})) return;
  const Extended ox = D(p).OriginX;
  const Extended oy = D(p).OriginY;
  Target(p).Solid(x1 + ox, y1 + oy, x2 + ox, y2 + oy, x3 + ox, y3 + oy, x4 + ox, y4 + oy);
}

void CadMoveTo(DrawingContext& p, Extended x, Extended y) {
  if (!Drawing(p) || !Finite(p, "CadMoveTo", {x, y})) return;
  // The cursor is kept in drawing coordinates; the origin is added only when CadLine emits.
  D(p).CursorX = x;
  D(p).CursorY = y;
}

void CadLineTo(DrawingContext& p, Extended x, Extended y) {
  if (!Drawing(p)) return;
  CadLine(p, D(p).CursorX, D(p).CursorY, x, y);
  D(p).CursorX = x;
  D(p).CursorY = y;
}

// Four lines around the rectangle, leaving the cursor back at (x1, y1).
void CadRectangle(DrawingContext& p, Extended x1, Extended y1, Extended x2, Extended y2) {
  CadMoveTo(p, x1, y1);
  CadLineTo(p, x1, y2);
  CadLineTo(p, x2, y2);
  CadLineTo(p, x2, y1);
  CadLineTo(p, x1, y1);
}

void CadBeginPolyline(DrawingContext& p) {
  if (!Drawing(p)) return;
  BeginPolylineAt(p);
}

void CadVertex(DrawingContext& p, Extended x, Extended y, Extended bulgeAngle) {
  if (!Drawing(p) || !Finite(p, "CadVertex", {x, y, bulgeAngle})) return;
  DrawingState& d = D(p);
  // The first vertex also sets the cursor, in drawing coordinates, while VertexAt gets device
  // coordinates.
  if (d.VertexCount == 1) {
    d.CursorX = x;
    d.CursorY = y;
  }
  VertexAt(p, x + d.OriginX, y + d.OriginY, bulgeAngle);
}

void CadEndPolyline(DrawingContext& p) {
  if (!Drawing(p)) return;
  EndPolylineAt(p);
}

}  // namespace kv40::cad
