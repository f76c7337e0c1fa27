// The batch runs "/I", "/JSON" and "/CADi:j", and their one way of failing.
#include "app/batch.h"

#include <algorithm>
#include <filesystem>

#include "app/commands.h"
#include "cad/device_choice.h"
#include "cad/solid_export.h"
#include "calc/json_export.h"
#include "model/dialogs.h"
#include "report/spline_report.h"
#include "report/writer.h"

namespace kv40::app {
namespace fs = std::filesystem;
namespace {

// Every failure of a batch run: its message through the Ui, exit code 1.
int Failure(Program& p, const std::string& text) {
  model::ShowError(p, text);
  return 1;
}

// The texts, one per line after the first.
std::string Lines(const std::vector<std::string>& texts) {
  std::string lines;
  for (const std::string& text : texts)
    lines += "\n" + text;
  return lines;
}

std::string CalculationMessages(const model::MessageLog& log) {
  std::vector<std::string> texts;
  for (int i = 1; i <= log.messageCount; ++i)
    texts.push_back(log.Message(i));
  return Lines(texts);
}

// "1 (DXF), 2 (IGES), 5 (TXT), 6 (PDF) und 7 (SVG)": the devices a batch run draws on.
std::string BatchDevices() {
  std::vector<std::string> names;
  for (const cad::CadDeviceInfo& d : cad::CadDevices()) {
    if (d.batchName != nullptr) {
      names.push_back(std::to_string(static_cast<int>(d.device)) + " (" + d.batchName + ")");
    }
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " und " : ", ") + names[i];
  return text;
}

// Device 8: the solids of the tooth-form views 8 to 10 as a STEP file; their figures are told
// like every message of a batch run (standard error).
int RunBatchSolids(Program& p, int j) {
  const auto choice = cad::SolidChoiceOfView(j);
  if (!choice) {
    return Failure(p, "/CAD8:" + std::to_string(j) + ": " + cad::kStepOnlyToothForms +
                          ": 8 (Welle), 9 (Nabe) und 10 (Welle und Nabe).");
  }
  p.cancel = false;
  const auto file =
      cad::ChooseDrawingFile(p, cad::NamedTarget(cad::CadDevice::Step, p.currentFile));
  if (!file) return 1;  // the folder cannot take it: told already
  const cad::SolidReport report = cad::WriteSolidModel(p.connection, *choice, *file);
  if (!report.written) {
    return Failure(p, "Das 3D-Modell " + *file + " wurde nicht geschrieben: " + report.failure);
  }
  model::ShowInfo(p, "3D-Modell " + *file + Lines(report.lines));
  // the model is there, its fit check could not be written beside it
  if (!report.failure.empty()) return Failure(p, report.failure);
  return 0;
}

}  // namespace

int RunBatchReport(Program& p, const std::string& file) {
  report::WriterState& w = p.writer;
  if (p.connection.log.fatal) {
    return Failure(p, "Kein Bericht: die Berechnung ist fehlgeschlagen." +
                          CalculationMessages(p.connection.log));
  }
  w.forcedDevice = report::Device::NamedExport;
  w.namedFile = file;
  p.cancel = false;
  report::PrintSheets(p, 0);
  const bool failed = p.cancel || w.open;
  w.forcedDevice.reset();
  w.namedFile.clear();
  if (failed) return Failure(p, "Bericht " + p.currentFile + ".txt" + " wurde nicht geschrieben.");
  return 0;
}

int RunBatchJson(Program& p) {
  const fs::path out = p.currentFile + ".json";
  if (!calc::WriteResultsJson(p.connection, out)) {
    return Failure(p, out.string() + " kann nicht geschrieben werden.");
  }
  // written all the same, so that automation sees "fatal" and the messages
  if (p.connection.log.fatal) {
    return Failure(p, "Berechnung fehlgeschlagen (" + out.string() +
                          " mit \"fatal\": true):" + CalculationMessages(p.connection.log));
  }
  return 0;
}

int RunBatchDrawing(Program& p, int device, int j, std::span<const cad::DrawingView> views) {
  const cad::CadDeviceInfo* info = cad::FindCadDevice(device);
  if (info == nullptr || info->batchName == nullptr) {
    return Failure(p, "/CAD" + std::to_string(device) + ": im Batch gibt es nur die Geräte " +
                          BatchDevices() + ".");
  }
  if (p.connection.log.fatal) {
    return Failure(p, "Keine Zeichnung: die Berechnung ist fehlgeschlagen." +
                          CalculationMessages(p.connection.log));
  }
  if (info->device == cad::CadDevice::Step) return RunBatchSolids(p, j);
  const auto view =
      std::find_if(views.begin(), views.end(), [j](const cad::DrawingView& v) { return v.j == j; });
  if (view == views.end() || view->draw == nullptr) {
    // documented as a run that ends with 0; said all the same, as no file appears
    model::ShowInfo(p, "/CAD" + std::to_string(device) + ":" + std::to_string(j) + ": Zeichnung " +
                           std::to_string(j) + " gibt es nicht, nichts geschrieben.");
    return 0;
  }
  p.cancel = false;
  view->draw(p, cad::NamedTarget(info->device, p.currentFile));
  if (!p.cancel) return 0;
  return Failure(p, "Die Zeichnung " + std::to_string(j) + " wurde nicht geschrieben." +
                        Lines(p.drawing.messages.texts));
}

int RunBatch(Program& p, const CommandLine& cl) {
  if (!cl.usageError.empty()) return Failure(p, cl.usageError);  // before anything is read
  if (!OpenInputFile(p, cl.file)) return 1;
  p.cancel = false;
  p.currentFile = fs::path(cl.file).stem().string();
  switch (cl.mode) {
    case StartMode::BatchJson:
      return RunBatchJson(p);
    case StartMode::BatchCad:
      return RunBatchDrawing(p, cl.cadDevice, cl.cadIndex);
    case StartMode::BatchReport:
      return RunBatchReport(p, cl.file);
    default:
      return 0;
  }
}

}  // namespace kv40::app
