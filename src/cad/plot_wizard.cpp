// The plot command-line wizard: the questions whose answers make the command line.
#include <filesystem>

#include "base/file_lookup.h"
#include "base/text.h"
#include "cad/plot_program.h"
#include "model/dialogs.h"

namespace kv40::cad {
namespace {

// The items are copied into strings for ChooseItem. The callers read selection as 1-based in item
// order, so 1 is the first item.
bool Choose(model::Session& p, const std::string& prompt, std::initializer_list<const char*> items,
            int& selection) {
  const std::vector<std::string> texts(items.begin(), items.end());
  return model::ChooseItem(p, prompt, texts, selection);
}

// The folder part of the command line's program: up to the first blank, cut at the last
// folder separator.
std::string ProposedFolder(const std::string& line) {
  // For example, "c:\gravolt\gravolt.exe /CHPL" proposes "c:\gravolt". A line with no folder
  // separator, including an empty one, proposes c:\gravolt.
  const std::string program = line.substr(0, line.find(' '));
  const std::size_t slash = program.find_last_of("/\\");
  return slash == std::string::npos ? std::string("c:\\gravolt") : program.substr(0, slash);
}

}  // namespace

std::optional<std::string> RunPlotWizard(model::Session& p, bool fromDrawing,
                                         const std::string& currentLine) {
  PlotWizardAnswers a;
  // The preselection 2 is the MS-DOS program.
  int kind = 2;
  if (!Choose(p, "GRAVOLT/WGRAVOLT", {"WGRAVOLT.EXE (Windows)", "GRAVOLT.EXE (MS-DOS)"}, kind)) {
    return std::nullopt;
  }
  a.windows = kind == 1;
  const std::string program = a.windows ? "wgravolt.exe" : "gravolt.exe";
  a.folder = ProposedFolder(currentLine);
  // The folder is asked again until the chosen program is found in it, or until the prompt is
  // cancelled.
  for (;;) {
    if (!model::AskText(p, "Programmverzeichnis von " + program, 40, a.folder)) return std::nullopt;
    std::string folder = a.folder;
    // Backslashes become slashes only in the copy used for the lookup. a.folder keeps what the
    // user typed for the command line.
    for (char& ch : folder) {
      if (ch == '\\') ch = '/';
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(base::FindIgnoringCase(folder, program), ec)) break;
  }
  int format = 1;
  if (!Choose(p, "Ausgabeformat",
              {"HP-GL Laserjet (HPL)", "Postscript  (PS)", "HP-GL (PLT)", "HP-GL/2  (PL2)",
               "Aristo  (ART)"},
              format)) {
    return std::nullopt;
  }
  // Menu items 1..5 map to format codes 0..4, which index kFormatCodes.
  a.format = format - 1;
  if (fromDrawing) {
    // The file's base name "gravolt" is what NamesPlotFile matches, so PlotArguments later
    // replaces it with the real plot file.
    a.file = base::AddBackslash(p.config.tempDir) + "gravolt";
  } else {
    a.file = "*.dxf";
    if (!model::AskText(p, "Dateiname oder Wildcard", 40, a.file)) return std::nullopt;
  }
  // The preselection 2 is parallel. The items 1..3 map to interface 0..2.
  int iface = 2;
  if (!Choose(p, "Ausgabeschnittstelle", {"seriell", "parallel", "Datei"}, iface)) {
    return std::nullopt;
  }
  a.interface = iface - 1;
  if (a.interface == 2) {
    if (!model::AskText(p, "Name der Ausgabedatei", 30, a.outFile)) return std::nullopt;
  } else {
    // AskInt limits the port to 1..4.
    std::int32_t port = 1;
    if (!model::AskInt(p, a.interface == 0 ? "COM-Port" : "LPT-Port", port, 1, 4)) {
      return std::nullopt;
    }
    a.port = port;
  }
  // A scale of 0 means fit to the paper and becomes /M*.
  if (!model::AskReal(p, "Maßstab (0=anpassen)", a.scale, 0, 1000)) return std::nullopt;
  if (!model::AskYesNo(p, "Plot um 90 Grad drehen ?", a.rotate)) return std::nullopt;
  // The || stops at the first cancelled prompt, so later prompts are not shown.
  if (!model::AskReal(p, "Nullpunktverschiebung in x-Richtung", a.xOffset, -1e8L, 1e8L) ||
      !model::AskReal(p, "Nullpunktverschiebung in y-Richtung", a.yOffset, -1e8L, 1e8L) ||
      !model::AskReal(p, "Textbreitenfaktor", a.textWidth, 0.1L, 10)) {
    return std::nullopt;
  }
  // The font is asked only for PostScript (format 1), the only format that writes /T.
  if (a.format == 1 && !model::AskText(p, "Postscript-Zeichensatz", 28, a.psFont)) {
    return std::nullopt;
  }
  return ComposePlotCommand(a);
}

}  // namespace kv40::cad
