// Starting and finishing a drawing: the device, its file, and what happens at the end.
#include "cad/kernel.h"

#include <algorithm>
#include <filesystem>

#include "cad/device_choice.h"
#include "cad/dxf_output.h"
#include "cad/iges_output.h"
#include "cad/kernel_internal.h"
#include "cad/listing_output.h"
#include "cad/page_device.h"
#include "cad/plot_program.h"
#include "cad/screen_output.h"
#include "cad/tee_output.h"
#include "model/dialogs.h"

namespace kv40::cad {

void DrawingMessages::Add(const std::string& text) {
  if (texts.size() >= kMaxMessages) return;
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

namespace {

// Everything of the previous drawing goes; what the program keeps across drawings stays.
void ResetDrawing(DrawingContext& p) {
  DrawingState& d = p.drawing;
  DrawingState fresh;
  fresh.lastDevice = d.lastDevice;
  fresh.lastPlotCommand = d.lastPlotCommand;
  fresh.plotDialog = std::move(d.plotDialog);
  fresh.text.oblique = p.config.cadTextAngle;
  d = std::move(fresh);
}

std::unique_ptr<CadOutput> PageDevice(DrawingContext& p, PageFormat format,
                                      const std::string& file) {
  PageOutputArgs args;
  args.format = format;
  args.file = file;
  args.config = &p.config;
  args.created = p.Now();
  args.title = std::filesystem::path(file).stem().string();
  args.messages = &p.drawing.messages;
  return MakePageOutput(args);
}

std::unique_ptr<CadOutput> MakeOutput(DrawingContext& p, CadDevice device) {
  DrawingState& d = p.drawing;
  switch (device) {
    case CadDevice::Dxf:
      return std::make_unique<DxfOutput>(p.config, d.CadFileName, p.toothForm.invPolyline,
                                         d.messages);
    case CadDevice::Plot:
      // the plot program shows or prints the PDF beside its DXF file; where the PDF cannot
      // be made, it makes one of its own from the DXF
      return std::make_unique<TeeOutput>(
          std::make_unique<DxfOutput>(p.config, d.CadFileName, p.toothForm.invPolyline, d.messages),
          PageDevice(p, PageFormat::Pdf, PlotPdfFile(d.CadFileName)));
    case CadDevice::Iges:
      return MakeIgesOutput(p, d.CadFileName, d.messages);
    case CadDevice::Screen:
      return std::make_unique<ScreenOutput>(p);
    case CadDevice::Listing:
      return std::make_unique<ListingOutput>(p.config, d.CadFileName, d.messages);
    case CadDevice::Pdf:
      return PageDevice(p, PageFormat::Pdf, d.CadFileName);
    case CadDevice::Svg:
      return PageDevice(p, PageFormat::Svg, d.CadFileName);
    default:
      return nullptr;
  }
}

// Shows the drawing's last message as an error box and cancels.
void ShowFailure(GraphicSession& p) {
  const DrawingState& d = p.drawing;
  model::ShowError(
      p, d.messages.empty() ? std::string("Zeichnung abgebrochen") : d.messages.texts.back());
  p.cancel = true;
}

}  // namespace

void CadBeginDrawing(GraphicSession& p, const CadTarget& target) {
  if (p.cancel) return;
  ResetDrawing(p);
  DrawingState& d = p.drawing;
  CadDevice device = target.device;
  if (device == CadDevice::Ask) {
    const auto chosen = AskCadDevice(p);
    if (!chosen) return;
    device = *chosen;
  }
  const auto code = static_cast<std::uint16_t>(device);
  if (device == CadDevice::Step) {
    d.messages.Add(kStepOnlyToothForms);
    ShowFailure(p);
    return;
  }
  if (FindCadDevice(code) == nullptr) {
    d.messages.Add("Unbekanntes Ausgabegerät " + base::IntToText(code));
    ShowFailure(p);
    return;
  }
  // a drawing written to a named file was not the user's choice of device
  if (target.file.empty()) d.lastDevice = code;
  if (device == CadDevice::Plot && !ChoosePlotCommand(p)) return;
  if (FindCadDevice(code)->extension != nullptr) {
    const auto file = ChooseDrawingFile(p, {device, target.file});
    if (!file) return;
    d.CadFileName = *file;
  }
  if (device == CadDevice::Plot) {
    const auto file = NewPlotFile(p);
    if (!file) {
      ShowFailure(p);
      return;
    }
    d.CadFileName = *file;
    model::ShowInfo(p, d.CadFileName + " wird geplottet..");
  }
  d.Device = code;
  d.output = MakeOutput(p, device);
  if (!d.output) {
    d.Device = 0;
    ShowFailure(p);
    return;
  }
  CadTextJustify(p, 0, 0);
  CadLineSpacing(p, 1.0L);
  CadLineStyle(p, 0);
  CadSizeUnit(p, 1.0L);
}

void CadEndDrawing(GraphicSession& p) {
  DrawingState& d = p.drawing;
  if (!d.output) return;
  const bool plot = detail::OnPlot(p);
  if (p.cancel) {  // abandoned: no file, no plot; the window gets its cursor back
    if (detail::OnScreen(p)) p.graphic.SetOldCursor();
    d.output.reset();
    d.recorder.reset();
    d.Device = 0;
    return;
  }
  const bool written = d.output->Finish();
  d.output.reset();
  d.recorder.reset();
  d.Device = 0;
  if (!written) {
    ShowFailure(p);
    return;
  }
  if (plot) StartPlotProgram(p, d.plotCommandLine, d.CadFileName);
}

}  // namespace kv40::cad
