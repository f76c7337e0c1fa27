// The batch drawing "/CADi:j".
#include "app/batch_drawing.h"

#include <algorithm>
#include <cstdio>

#include "cad/device_choice.h"
#include "cad/solid_export.h"

namespace kv40::app {

namespace {

// Device 8: the solids of the tooth-form views 8 to 10 as a STEP file, their figures on
// standard error.
int RunBatchSolids(Program& p, int j) {
  const auto choice = cad::SolidChoiceOfView(j);
  if (!choice) {
    std::fprintf(stderr, "KV40: /CAD8:%d: %s: 8 (Welle), 9 (Nabe) und 10 (Welle und Nabe).\n", j,
                 cad::kStepOnlyToothForms);
    return 1;
  }
  p.batchCad = true;
  p.cancel = false;
  const auto file = cad::ChooseDrawingFile(p, cad::CadDevice::Step);
  p.batchCad = false;
  cad::SolidReport report;
  if (file) report = cad::WriteSolidModel(p.connection, *choice, *file);
  if (!file || !report.written || !report.failure.empty()) {
    if (!report.written) std::fprintf(stderr, "KV40: Das 3D-Modell wurde nicht geschrieben.\n");
    const std::string why = file                               ? report.failure
                            : p.drawing.messages.texts.empty() ? std::string()
                                                               : p.drawing.messages.texts.back();
    if (!why.empty()) std::fprintf(stderr, "  %s\n", why.c_str());
    return 1;
  }
  std::fprintf(stderr, "KV40: 3D-Modell %s\n", file->c_str());
  for (const std::string& line : report.lines)
    std::fprintf(stderr, "  %s\n", line.c_str());
  return 0;
}

}  // namespace

int RunBatchDrawing(Program& p, int device, int j, std::span<const cad::DrawingView> views) {
  if (device != 1 && device != 2 && device != 5 && device != 8) {
    std::fprintf(stderr,
                 "KV40: /CAD%d: im Batch gibt es nur die Geräte 1 (DXF), 2 (IGES), 5 (TXT) und "
                 "8 (STEP).\n",
                 device);
    return 1;
  }
  if (p.connection.log.fatal) {
    std::fprintf(stderr, "KV40: Keine Zeichnung: die Berechnung ist fehlgeschlagen.\n");
    for (int i = 1; i <= p.connection.log.messageCount; ++i)
      std::fprintf(stderr, "  %s\n", p.connection.log.Message(i).c_str());
    return 1;
  }
  if (device == 8) return RunBatchSolids(p, j);
  const auto view =
      std::find_if(views.begin(), views.end(), [j](const cad::DrawingView& v) { return v.j == j; });
  if (view == views.end() || view->draw == nullptr) return 0;
  p.batchCad = true;
  p.cancel = false;
  view->draw(p, static_cast<cad::CadDevice>(device));
  p.batchCad = false;
  if (!p.cancel) return 0;
  std::fprintf(stderr, "KV40: Die Zeichnung %d wurde nicht geschrieben.\n", j);
  for (const std::string& m : p.drawing.messages.texts)
    std::fprintf(stderr, "  %s\n", m.c_str());
  return 1;
}

}  // namespace kv40::app
