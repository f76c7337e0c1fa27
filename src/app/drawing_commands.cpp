// View and CAD commands of the production drawing.
#include "app/drawing_commands.h"

#include "app/tooth_commands.h"
#include "cad/production_drawing.h"

namespace kv40::app {

// p.cancel is cleared first because ShowDefaultView reads it after the call to tell whether the
// drawing was made, and a cancel left by an earlier command would count as a failure.
void ShowProductionView(Program& p, int entry) {
  p.cancel = false;
  cad::ProductionDrawing(p, cad::CadDevice::Screen, entry);
}

void CadProductionMenu(Program& p) {
  cad::ProductionDrawing(p, cad::CadDevice::Ask, 0);
}

void CadProductionEntry(Program& p, int entry) {
  cad::ProductionDrawing(p, cad::CadDevice::Ask, entry);
}

bool ShowDefaultView(Program& p) {
  const int kind = p.config.mainDrawingKind;
  if (kind == 4 || kind == 5) return DrawDefaultView(p);  // the tooth forms
  // A connection whose log holds a fatal message gets no production view, and the default view
  // counts as not drawn.
  if (p.connection.log.fatal) return false;
  // Kinds other than 2, 3, 4 and 5 (such as 0 or 1) show the Quick entry.
  cad::ProductionEntry entry = cad::ProductionEntry::Quick;
  if (kind == 2) entry = cad::ProductionEntry::Tables;
  if (kind == 3) entry = cad::ProductionEntry::BothSheets;
  ShowProductionView(p, static_cast<int>(entry));
  const bool drawn = !p.cancel;
  // Reset so that a cancelled drawing does not also cancel the command that asked for the default
  // view.
  p.cancel = false;
  return drawn;
}

}  // namespace kv40::app
