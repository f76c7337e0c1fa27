// How a drawing goes onto a paper page (PDF, SVG): a drawing made of sheets is printed at 1:1
// on the paper it was made for; any other drawing is fitted to an A4 page at a scale of three
// significant digits, written on the page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/part_pair.h"

namespace kv40::cad {

// One sheet of a drawing: its lower left corner and size in drawing millimetres, and where its
// lower left corner lies on the paper.
struct PaperSheet {
  Extended x = 0, y = 0, width = 210, height = 297;
  Extended pageX = 0, pageY = 0;
};

// The paper a drawing is made for (millimetres) and the sheets printed on it at 1:1.
struct PaperLayout {
  Extended width = 210, height = 297;
  std::vector<PaperSheet> sheets;
};

// One A4 portrait sheet at the drawing's origin.
PaperLayout A4Sheet();
// Two A4 portrait sheets, the second at secondX in the drawing, side by side on A3 landscape:
// each sheet keeps its 1:1 size, whatever the gap between them in the drawing.
PaperLayout A3TwoSheets(Extended secondX);

inline constexpr Extended kA4Short = 210, kA4Long = 297;
inline constexpr Extended kFitMargin = 10;  // mm of paper around a fitted drawing

// A window of the drawing placed on the page: drawing point (x0, y0) goes to page point
// (pageX, pageY), lengths multiplied by scale. clip: nothing outside the window is printed.
struct PageTile {
  Extended x0 = 0, y0 = 0, width = 0, height = 0;
  Extended pageX = 0, pageY = 0;
  Extended scale = 1;
  bool clip = false;
};

struct PagePlan {
  Extended width = kA4Short, height = kA4Long;  // the page, mm
  std::vector<PageTile> tiles;
  std::string scaleText;  // written in the lower right margin; empty for sheets at 1:1
};

// The page of a drawing with the given limits: its paper when it has one, else A4 in the
// orientation that takes the drawing larger, the limits centred inside the margins.
// nullopt when a fitted drawing's limits have no width or height or are not finite.
std::optional<PagePlan> PlanPage(const std::optional<PaperLayout>& paper, Extended xmin,
                                 Extended ymin, Extended xmax, Extended ymax,
                                 const base::NumberFormat& nf);

// "Maßstab 4.46:1", "Maßstab 1:2.5", "Maßstab 1:1", with the configured decimal mark.
std::string ScaleText(const base::NumberFormat& nf, Extended scale);

}  // namespace kv40::cad
