// Drawing scales of the standard series: enlargements 50:1, 20:1, 10:1, 5:1, 2:1, full size
// 1:1 and reductions 1:2, 1:5, 1:10 and so on in steps of 1, 2 and 5 down to 1:10000.
#pragma once

#include <string>
#include <vector>

#include "base/part_pair.h"

namespace kv40::cad {

struct DrawingScale {
  int enlargement = 1;  // the first number of "2:1"
  int reduction = 1;    // the second number of "1:2"

  // Sheet millimetres per millimetre of the part.
  Extended factor() const {
    return static_cast<Extended>(enlargement) / static_cast<Extended>(reduction);
  }
  // "2:1", "1:1", "1:5".
  std::string Text() const;
  bool operator==(const DrawingScale&) const = default;
};

// Every standard scale, the largest first.
const std::vector<DrawingScale>& StandardScales();

// The largest standard scale whose factor is not above limit; the smallest one when even that
// is too large (or limit is not a positive number).
DrawingScale StandardScaleAtMost(Extended limit);

}  // namespace kv40::cad
