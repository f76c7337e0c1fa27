// The standard drawing scales and the choice of the largest that fits.
#include "cad/drawing_scale.h"

#include "base/format.h"

namespace kv40::cad {

std::string DrawingScale::Text() const {
  return base::IntToText(enlargement) + ":" + base::IntToText(reduction);
}

const std::vector<DrawingScale>& StandardScales() {
  static const std::vector<DrawingScale> kScales = [] {
    std::vector<DrawingScale> v{{50, 1}, {20, 1}, {10, 1}, {5, 1}, {2, 1}, {1, 1}};
    // Four decades times the steps 2, 5 and 10 append 1:2 through 1:10000 after the six
    // enlargements, so the list stays in falling factor order.
    for (int decade = 1; decade <= 1000; decade *= 10) {
      for (int step : {2, 5, 10})
        v.push_back({1, step * decade});
    }
    return v;
  }();
  return kScales;
}

DrawingScale StandardScaleAtMost(Extended limit) {
  for (const DrawingScale& s : StandardScales()) {
    // The first hit is the largest that fits: limit 0.3 skips 1:2 (0.5) and returns 1:5 (0.2). NaN
    // or non-positive limits match nothing and fall through to 1:10000.
    if (s.factor() <= limit) return s;
  }
  return StandardScales().back();
}

}  // namespace kv40::cad
