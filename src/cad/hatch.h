// Polygon hatching on the drawing: points are collected one by one, then the polygon is
// outlined and hatched through the kernel. A failure is recorded for the drawing and cancels
// it; the calculation's messages are never touched.
#pragma once

#include <string>
#include <vector>

#include "cad/hatch_geometry.h"

namespace kv40::cad {

struct DrawingContext;

// The polygon and the mode are the drawing's (DrawingState::hatch).
void HatchReset(DrawingContext& p);
// The 51st and later points are refused ("Schraffurfehler").
void HatchPoint(DrawingContext& p, Extended x, Extended y);
void HatchMode(DrawingContext& p, int mode);
// Hatches the first n collected points (0: all) at angle degrees, distance apart (0: a tenth
// of the polygon's extent across the lines). The polygon is closed unless its last point is
// its first.
void Hatch(DrawingContext& p, int n, Extended angle, Extended distance);

// Records a failure of the drawing and cancels it.
void DrawingFault(DrawingContext& p, const std::string& text);

}  // namespace kv40::cad
