// Where the labels of the diameter arcs stand: each at one end of its arc, read along the
// arc's tangent, clear of the other arcs and labels and inside the picture. Where labels would
// crowd, an arc is drawn shorter so that its label stands before its neighbour's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/part_pair.h"
#include "cad/hatch_geometry.h"  // Segment

namespace kv40::cad {

struct ArcLabel {
  std::string text;
  Extended xc = 0, yc = 0, radius = 0;  // the arc
  Extended axis = 90;                   // degrees: the arc opens symmetrically about this direction
  int end = 1;        // the labelled end: +1 clockwise of the axis, -1 counter-clockwise
  Extended open = 0;  // the wanted half opening in degrees; the arc is never longer
  int layer = 0;      // where the arc and its label are drawn
};

struct LabelFrame {
  Extended xmin, ymin, xmax, ymax;
};

struct TextSize {
  Extended height;  // of the capitals
  Extended length;  // of one character, as the kernel counts a text's length
};

// A label standing at the end of its arc opened by `open`: the start of its base line, its
// reading angle (degrees, never upside down) and its box (base line first, then the top).
struct LabelPlace {
  Extended x, y, angle;
  bool outward;  // the letters stand outside the arc
  std::array<std::array<Extended, 2>, 4> box;
};
LabelPlace PlaceLabel(const ArcLabel& a, Extended open, const TextSize& size);

// The half opening of each arc, at most its wanted one and not below a third of it: the largest
// at which its label crosses no arc, no segment and no label placed before it (in the given
// order) and stays inside the frame, while its own arc crosses none of those labels. Failing
// that, the largest whose label is inside and clear of the labels alone; else the wanted one.
std::vector<Extended> ArcLabelOpenings(
    const std::vector<ArcLabel>& arcs, const TextSize& size, const LabelFrame& frame,
    const std::vector<Segment>& keepOff = {});  // pieces no label may cross

}  // namespace kv40::cad
