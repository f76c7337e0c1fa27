// CAD → "3D-Modell (STEP)...": shaft, hub or both as solids in a STEP file.
#pragma once

#include "app/program.h"
#include "app/shell.h"

namespace kv40::app {

// Asks for the parts ("Welle", "Nabe", "Welle+Nabe") and the file, then builds and writes the
// solids while a progress window can cancel them; shows the volumes and the fit check, or why
// nothing was written. After a failed calculation the message list instead.
void Cad3dModel(Program& p, Shell& shell);

}  // namespace kv40::app
