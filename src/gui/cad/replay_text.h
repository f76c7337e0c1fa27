// Text records of the replay: font from the window's text style, placement by the base point.
#pragma once

#include <QRect>
#include <string_view>

#include "cad/graphic_state.h"

class QPainter;

namespace kv40::cad {

// Text style in force during a replay (world units, degrees) and the replay colour.
struct TextState {
  double height = 0;
  double width = 0;
  double angle = 0;
  int color = 1;

  // Takes a text style record (height; width; n; angle): the cell and character size the
  // replay draws with.
  void Take(const GraphicState& g, const RecordView& r) {
    height = r.v[0] * 1.6 * static_cast<double>(g.TextHeightFactor);
    width = r.v[1] * 1.1 * static_cast<double>(g.TextWidthFactor);
    angle = r.v[3];
  }
};

// Device pixels that hold every pixel the text with its lower left corner at (x, y) may
// colour, whatever the font: its cell is taken twice as high and every character four times
// as wide as the style asks.
QRect TextReach(const DeviceMapping& m, const TextState& t, double x, double y,
                std::string_view text);

// Draws text with its lower left corner at (x, y) in world units.
void DrawRecordText(QPainter& painter, const GraphicState& g, const DeviceMapping& m,
                    const TextState& t, const PassColors& pass, double x, double y,
                    std::string_view text);

}  // namespace kv40::cad
