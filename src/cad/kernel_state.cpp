// The kernel's drawing-wide settings: origin, layer, styles, size unit, limits and tables.
#include "base/format.h"
#include "base/utf8.h"
#include "cad/kernel_internal.h"
#include "model/input_file.h"

namespace kv40::cad {

namespace {

// The file name in the status line of a drawing on screen; a name given with its extension
// (as on the command line) stands as it is.
std::string StatusFileName(const DrawingInputs& p) {
  // No current file gives an empty name; a long path is cut to 120 characters.
  if (p.currentFile.empty()) return {};
  return base::CutChars(model::InputFilePath(p.dataDir, p.currentFile), 120);
}

}  // namespace
namespace detail {

// Example: 40 folds to 40 % 16 + 16 = 24, 31 stays 31 and -3 becomes 0.
int FoldLayer(int n) {
  if (n < 0) return 0;
  return n > 31 ? n % 16 + 16 : n;
}

void SetLayer(DrawingContext& p, int n) {
  D(p).CurLayer = FoldLayer(n);
  // The folded number is stored and sent to the target, the recorder while a block is being
  // recorded.
  Target(p).Layer(D(p).CurLayer);
}

void SendTextStyle(DrawingContext& p) {
  Target(p).TextStyle(D(p).text);
}

}  // namespace detail

using namespace detail;

void CadOrigin(DrawingContext& p, Extended x, Extended y) {
  if (!Drawing(p) || !Finite(p, "CadOrigin", {x, y})) return;
  // Affects only entities drawn after this call.
  D(p).OriginX = x;
  D(p).OriginY = y;
}

void CadLayer(DrawingContext& p, int n) {
  if (!Drawing(p)) return;
  SetLayer(p, n);
}

void CadLineStyle(DrawingContext& p, int n) {
  if (!Drawing(p)) return;
  Target(p).LineStyle(n);
}

void CadTextStyle(DrawingContext& p, int n, Extended angle, Extended height, Extended width) {
  if (!Drawing(p) || !Finite(p, "CadTextStyle", {angle, height, width})) return;
  CadTextFormat& t = D(p).text;
  const Extended factor = p.config.cadTextWidthFactor;
  t.font = n;
  t.height = height;
  t.angle = angle;
  // Width is stored as a ratio to height scaled by the configured factor, e.g. height 3.5, width
  // 2.5, factor 1 give about 0.714; a zero width or height falls back to 0.7 times the factor.
  // rawWidth keeps the width as given.
  t.width = width == 0 || height == 0 ? factor * 0.7L : factor * width / height;
  t.oblique = p.config.cadTextAngle;
  t.rawWidth = width;
  SendTextStyle(p);
}

void CadTextJustify(DrawingContext& p, int h, int v) {
  if (!Drawing(p)) return;
  D(p).JustifyH = h;
  D(p).JustifyV = v;
}

void CadLineSpacing(DrawingContext& p, Extended f) {
  if (!Drawing(p) || !Finite(p, "CadLineSpacing", {f})) return;
  D(p).LineSpacing = f;
}

void CadSizeUnit(DrawingContext& p, Extended f) {
  if (!Drawing(p) || !Finite(p, "CadSizeUnit", {f})) return;
  // The configured drawing factor scales every later size unit.
  D(p).SizeUnit = f * p.config.drawingFactor;
}

void CadLogoMode(DrawingContext& p, int n) {
  if (!Drawing(p)) return;
  D(p).LogoMode = n;
}

void CadLimits(DrawingContext& p, Extended xmin, Extended ymin, Extended xmax, Extended ymax) {
  if (!Drawing(p) || !Finite(p, "CadLimits", {xmin, ymin, xmax, ymax})) return;
  DrawingState& d = D(p);
  d.DrawXMin = xmin;
  d.DrawYMin = ymin;
  d.DrawXMax = xmax;
  d.DrawYMax = ymax;
  d.DrawW = xmax - xmin;
  d.DrawH = ymax - ymin;
  // Sent straight to the device with the origin added, even while a block is being recorded.
  d.output->Limits(xmin + d.OriginX, ymin + d.OriginY, xmax + d.OriginX, ymax + d.OriginY);
  if (p.cancel) {  // the window refused a limits rectangle without width or height
    d.messages.Add("Zeichnungsgrenzen ohne Breite oder Höhe");
    return;
  }
  // The border goes on layer 19 and leaves that layer current.
  if ((OnScreen(p) || OnPlot(p)) && p.graphic.PrintBorder) {
    CadLayer(p, 19);
    CadRectangle(p, xmin, ymin, xmax, ymax);
  }
  if (!OnScreen(p)) return;
  const Extended w = d.DrawW;
  const Extended h = d.DrawH;
  // The status line on layer 30 is sized and placed in fractions of the limits: height 0.6 % of
  // the drawing height, at 0.2 % and 0.5 % in from the lower left. Layer and text style stay set
  // afterwards.
  CadLayer(p, 30);
  CadTextStyle(p, 2, 0, 0.006L * h, 0.0045L * w);
  const base::DateTime now = p.Now();
  std::string prefix = base::DateText(p.fmt(), now) + " " + base::TimeText(now) + " - " +
                       "QUENTAR " + model::kProgramShortName + " V" + model::kProgramVersion +
                       " - ";
  CadText(p, prefix + StatusFileName(p), xmin + 0.002L * w, ymin + 0.005L * h);
  // The prefix is handed to the graphic, which RenameStatusLine uses to replace the file name
  // later.
  p.graphic.MarkStatusLine(std::move(prefix));
}

bool RenameStatusLine(DrawingContext& p) {
  return p.graphic.RenameStatusLine(StatusFileName(p));
}

void CadTables(DrawingContext& p, int n) {
  if (!Drawing(p)) return;
  D(p).output->Tables(n);
}

void CadPaper(DrawingContext& p, const PaperLayout& paper) {
  if (!Drawing(p)) return;
  for (const PaperSheet& s : paper.sheets) {
    // Every sheet is checked before anything reaches the device; the first bad value cancels the
    // drawing.
    if (!Finite(p, "CadPaper", {s.x, s.y, s.width, s.height, s.pageX, s.pageY})) return;
  }
  if (!Finite(p, "CadPaper", {paper.width, paper.height})) return;
  D(p).output->Paper(paper);
}

}  // namespace kv40::cad
