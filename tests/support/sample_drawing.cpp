// A drawing that uses every call of the drawing kernel.
#include "support/sample_drawing.h"

namespace kv40::test {

using namespace cad;

void DrawSample(GraphicSession& p, const CadTarget& target, int tables) {
  constexpr Extended kPi = 3.14159265358979323846L;
  // The calls follow the drawing's section order: limits, tables, then the blocks section and the
  // entities section, each closed by CadEndSection.
  CadBeginDrawing(p, target);
  CadLimits(p, 0, 0, 200, 150);
  CadTables(p, tables);
  CadBeginBlocks(p);
  CadLayer(p, 5);
  // MARK is defined before PAIR, which inserts it twice, so the nested block refers only to a
  // block that already exists.
  CadBlock(p, "MARK");
  CadCircle(p, 0, 0, 3);
  CadLine(p, -4, 0, 4, 0);
  CadArc(p, 0, 0, 30, 150, 5);
  CadTextStyle(p, 1, 0, 2.5, 0);
  CadText(p, "M", 1, 1);
  CadSolid(p, 0, 0, 1, 0, 0, 1, 1, 1);
  CadLayer(p, 2);
  CadBeginPolyline(p);
  CadVertex(p, -3, -3, 0);
  // The third values of the vertices vary, zero and nonzero here, and both signs in the later
  // polyline.
  CadVertex(p, 3, -3, kPi / 2);
  CadVertex(p, 3, 3, 0);
  CadEndPolyline(p);
  CadEndBlock(p);
  CadBlock(p, "PAIR");
  CadInsert(p, "MARK", -10, 0, 0, 1, 1);
  CadInsert(p, "MARK", 10, 0, 45, 0.5, 0.5);
  CadEndBlock(p);
  CadEndSection(p);

  CadEntities(p);
  for (int layer : {0, 1, 2, 3, 4, 5}) {
    CadLayer(p, layer);
    CadLine(p, 10, 10 + 5 * layer, 60, 10 + 5 * layer);
  }
  // Layers 19 and 40 are used only with tables 2, the one variant that allows layers above 15.
  if (tables == 2) {
    CadLayer(p, 19);
    CadCircle(p, 100, 75, 20);
    CadLayer(p, 40);  // folds to 24
    CadArc(p, 100, 75, 0, 360, 25);
  }
  CadLayer(p, 5);
  CadArc(p, 100, 75, 10, 100, 30);
  // This arc runs from 350 to 20 degrees and so crosses zero.
  CadArc(p, 100, 75, 350, 20, 32);
  CadArc(p, 100, 75, 0, 2, 34);  // below 4 degrees: a chord on screen
  CadRectangle(p, 150, 10, 190, 40);
  CadSolid(p, 150, 50, 160, 50, 150, 60, 165, 62);
  // The origin moves only for the polyline and is set back to 0, 0 right after it.
  CadOrigin(p, 20, 100);
  CadBeginPolyline(p);
  CadVertex(p, 0, 0, 0);
  CadVertex(p, 10, 0, kPi / 2);
  CadVertex(p, 20, 10, 0);
  CadVertex(p, 20, 20, -kPi / 3);
  CadVertex(p, 30, 25, 0);
  CadEndPolyline(p);
  CadOrigin(p, 0, 0);
  CadTextStyle(p, 2, 0, 3.5, 2.5);
  CadTextJustify(p, 1, 1);
  // The umlaut here and the "ø" in the dimensions put non-ASCII text through every device.
  CadText(p, "Zähne 1:2", 100, 130);
  CadTextJustify(p, 0, 0);
  CadMoveTo(p, 10, 140);
  CadTextLine(p, "Welle");
  CadTextLine(p, "Nabe");
  CadSizeUnit(p, 1);
  CadArrow(p, 120, 20, 0);
  CadDimension(p, "ø40", "-0,1", "+0,2", 20, 60, 180);
  // The dimension above has both tolerance texts, this one has none.
  CadDimensionExt(p, "ø25", "", "", 140, 70, 140, 95, 175);
  CadInsert(p, "MARK", 60, 110, 0, 1, 1);
  // PAIR, scaled by 2 and turned by 30, nests MARK inserts that carry their own angle and scale.
  CadInsert(p, "PAIR", 100, 110, 30, 2, 2);
  CadEndSection(p);
  CadEndDrawing(p);
}

}  // namespace kv40::test
