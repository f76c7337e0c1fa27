// The input dialogs of the edit commands. Each shows the open connection (on a copy: the
// program's state is never changed by a dialog) and gives back what it edited; the command
// stores it (app::StoreInput) and calculates.
#pragma once

#include "app/program.h"
#include "app/shell.h"

class QWidget;

namespace kv40::model::gui {

// The dialog the command asks for.
app::InputEdit RunInputDialog(app::Program& p, app::InputDialog dialog, QWidget* parent);

// Identification texts of shaft and hub and the two comment lines.
app::InputEdit RunTextDialog(app::Program& p, QWidget* parent);
// The DIN 5482 dimension block, pressure angle and face widths; a table row taken in the
// dialog is kept also by Abbrechen.
app::InputEdit RunDimensionDialog(app::Program& p, QWidget* parent);
// Tolerance fields and series; calculates while the user chooses (kept also by Abbrechen).
app::InputEdit RunToleranceDialog(app::Program& p, QWidget* parent);
// Ball or pin diameters, teeth spanned, pin dimension in the shaft table.
app::InputEdit RunMeasurementDialog(app::Program& p, QWidget* parent);
// Materials of shaft and hub; a material taken from the table is kept also by Abbrechen.
app::InputEdit RunMaterialDialog(app::Program& p, QWidget* parent);
// Power, speed, torques and load factors.
app::InputEdit RunLoadDialog(app::Program& p, QWidget* parent);
// Drawing options of the tooth form of part (1 shaft, 2 hub) for the CAD output.
app::InputEdit RunToothProfileDialog(app::Program& p, int part, QWidget* parent);

}  // namespace kv40::model::gui
