// The side views of the production drawing: the shaft with its end symbol, the hub with its
// hatched wall, both with their diameters dimensioned; and the line routines they are made of.
#pragma once

#include <string>

#include "base/format.h"
#include "cad/graphic_session.h"
#include "model/spec_state.h"

namespace kv40::cad {

// Sizes on the sheet, in millimetres whatever the view's scale: the first dimension line
// stands kDimensionGap from the part, the next ones kDimensionStep further out; dimension
// texts and the designation are kViewTextHeight high.
inline constexpr Extended kDimensionGap = 10;
inline constexpr Extended kDimensionStep = 10;
inline constexpr Extended kViewTextHeight = 3.5L;
inline constexpr Extended kViewTextWidth = 2.5L;  // the advance of one character

// The extents of a view in the part's own millimetres when it is drawn at the sheet scale
// `scale` (sheet millimetres per part millimetre): the part, its dimensions, its designation.
struct ViewBox {
  Extended xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
ViewBox ShaftViewExtents(const model::SpecState& s, const base::NumberFormat& nf, Extended scale);
ViewBox HubViewExtents(const model::SpecState& s, const base::NumberFormat& nf, Extended scale);

// The deviation texts of the root diameter's dimension (lower, upper): the ISO field "h12" or
// "H12" when the generated root diameter's limits are that field on the nominal value, else
// the two deviations of those limits from it.
struct RootTolerance {
  std::string lower, upper;
};
RootTolerance RootDiameterTolerance(const model::SpecState& s, const base::NumberFormat& nf,
                                    int part);

// The two lines of a cylinder of diameter d about the axis y = yc, from x1 to x2.
void CylinderLines(DrawingContext& p, Extended x1, Extended yc, Extended x2, Extended d);
// The two lines of a cone from diameter d1 at x1 to d2 at x2.
void ConeLines(DrawingContext& p, Extended x1, Extended yc, Extended x2, Extended d1, Extended d2);
// A line across the axis at x over the diameter d.
void CrossLine(DrawingContext& p, Extended x, Extended yc, Extended d);
// A freehand break line from (x1, y1) to (x2, y2): five inner points displaced at right angles
// by up to 2a either way, drawn from the program's random source. With add, its seven points
// also go into the hatch polygon.
void BreakLine(DrawingContext& p, bool add, Extended x1, Extended y1, Extended x2, Extended y2,
               Extended a);

// "WLSTUMP": the hatched break symbol of the solid shaft end, for the shaft's tip diameter.
void ShaftEndSymbol(DrawingContext& p);
// "WELLE": the shaft along x with its end symbol, toothed length, chamfer and diameters, all
// dimensioned, and its designation below; texts and dimension spacing for the sheet scale.
void ShaftView(DrawingContext& p, Extended scale);
// "NABE": the hub along x with its hatched wall, bore, root and outside diameter and its
// length dimensioned, and its designation below.
void HubView(DrawingContext& p, Extended scale);

}  // namespace kv40::cad
