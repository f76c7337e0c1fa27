// Pens of the paper devices (PDF, SVG): ISO 128 line widths and line types by layer, black on
// white, or the screen's layer colours when the configuration asks for them.
#pragma once

#include <array>
#include <optional>

#include "cad/graphic_colors.h"
#include "model/config.h"

namespace kv40::cad {

inline constexpr double kWideLine = 0.5;     // visible edges, outlines, the drawing border
inline constexpr double kMediumLine = 0.35;  // tables and title block
inline constexpr double kThinLine = 0.25;    // centre, hidden, dimension and hatch lines

struct PageStroke {
  double width = kThinLine;  // mm on paper, whatever the drawing's scale
  // Dash pattern in mm as the round-capped pen is moved (each dash grows by the width, each
  // gap shrinks by it); count 0 draws a continuous line.
  std::array<double, 4> dashes{};
  int dashCount = 0;
  // nullopt: the colour in force stays (the screen's rule for layers 6..15)
  std::optional<Rgb> colour;
  friend bool operator==(const PageStroke&, const PageStroke&) = default;
};

// The pen of a layer 0..31: wide for layers 0 and 5, medium for layer 4, thin for the rest;
// layer 1 a long-dash dot (chain) line, layer 2 dashed. Black, unless the configuration's
// "PDF/SVG in Layerfarben" asks for the layers' CAD colours (white becomes black on paper).
PageStroke LayerStroke(const model::Config& c, int layer);

}  // namespace kv40::cad
