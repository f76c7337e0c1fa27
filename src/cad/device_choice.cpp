// The questions at the start of a drawing: device, output file, plot command line.
#include "cad/device_choice.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "base/text.h"
#include "cad/dxf_output.h"
#include "cad/plot_program.h"
#include "model/dialogs.h"

namespace kv40::cad {
namespace fs = std::filesystem;
namespace {

// The folder a new file goes into must take it; checked before anything is drawn.
bool FolderWritable(GraphicSession& p, const std::string& file) {
  // A bare file name has no parent path and is checked against the working folder.
  fs::path folder = fs::path(file).parent_path();
  if (folder.empty()) folder = ".";
  // This tests whether the folder can be written, not whether the file exists, so a file that does
  // not exist yet passes.
  if (access(folder.c_str(), W_OK) == 0) return true;
  // errno is saved at once, because the message calls that follow may change it.
  const int err = errno;
  p.drawing.messages.Add(WriteFailure(file, err));
  model::ShowError(p, WriteFailure(file, err));
  // Setting cancel ends the drawing before anything is drawn.
  p.cancel = true;
  return false;
}

}  // namespace

std::optional<CadDevice> AskCadDevice(GraphicSession& p) {
  std::vector<CadDevice> offered;
  int selection = 1;
  for (const CadDeviceInfo& d : CadDevices()) {
    if (d.choice == nullptr) continue;
    // itemLines is filled in menu order. The selection is a 1-based position in offered, not a
    // device number, and stays 1 when the last device is not offered.
    p.itemLines[offered.size()] = d.choice;
    offered.push_back(d.device);
    if (static_cast<int>(d.device) == p.drawing.lastDevice)
      selection = static_cast<int>(offered.size());
  }
  if (!model::ChooseItem(p, "CAD-Code", static_cast<int>(offered.size()), selection)) {
    return std::nullopt;
  }
  // The selection counts from 1.
  return offered[static_cast<std::size_t>(selection - 1)];
}

std::optional<std::string> ChooseDrawingFile(GraphicSession& p, const CadTarget& target) {
  const CadDeviceInfo* info = FindCadDevice(static_cast<int>(target.device));
  // Only devices that write a user file may come here; Screen, Plot and unknown codes break the
  // check.
  KV40_CHECK(info != nullptr && info->extension != nullptr);
  const std::string ext = info->extension;
  std::string file = target.file;
  if (file.empty()) {
    const std::string filter = "*." + ext + "|*." + ext + "|*.*|*.*";
    const std::string proposal = base::AddBackslash(p.config.cadDir) + p.currentFile + "." + ext;
    const auto chosen = p.GetUi().SaveFile(filter, proposal);
    // A blank or whitespace-only answer counts as cancelling.
    if (!chosen || base::Trim(*chosen).empty()) {
      p.cancel = true;
      return std::nullopt;
    }
    file = *chosen;
    // Only the name part is searched for a dot, so a dot in a folder name does not count: "teil"
    // becomes "teil.dxf", while "teil.v2" is kept as it is.
    if (fs::path(file).filename().string().find('.') == std::string::npos) file += "." + ext;
  }
  // The check also applies to a file given by the target, such as a batch run's file, which asks
  // no dialog.
  if (!FolderWritable(p, file)) return std::nullopt;
  return file;
}

bool ChoosePlotCommand(GraphicSession& p) {
  DrawingState& d = p.drawing;
  // With a single configured line no menu is shown, and the clamped selection is 1.
  const int count = std::clamp(p.config.plotCommandCount, 1, model::kMaxPlotCommands);
  int selection = std::clamp(d.lastPlotCommand, 1, count);
  if (count > 1) {
    for (int i = 0; i < count; ++i)
      p.itemLines[static_cast<std::size_t>(i)] = p.config.plotCommands[static_cast<std::size_t>(i)];
    if (!model::ChooseItem(p, "GRAVOLT Command Line", count, selection)) return false;
    d.lastPlotCommand = selection;
  }
  std::string line = p.config.plotCommands[static_cast<std::size_t>(selection - 1)];
  // The dialog may edit the line in place; a false result cancels the whole drawing.
  if (d.plotDialog && !d.plotDialog(line)) {
    p.cancel = true;
    return false;
  }
  // A line longer than the historic 60 characters is kept whole: it is never cut.
  const int maxLength = std::max(60, static_cast<int>(line.size()));
  if (!model::AskText(p, "GRAVOLT-Kommandozeile (0=Parameter)", maxLength, line)) return false;
  const std::string entry = base::Trim(line);
  // Any entry starting with '0' is handed to the wizard whole, as well as an empty one.
  if (entry.empty() || entry.front() == '0') {
    const auto composed = RunPlotWizard(p, true, entry);
    if (!composed) return false;
    line = *composed;
  }
  // The stored line is trimmed, whether it was typed or composed by the wizard.
  d.plotCommandLine = base::Trim(line);
  return true;
}

}  // namespace kv40::cad
