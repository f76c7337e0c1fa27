// The plot program's file, arguments and start.
#include "cad/plot_program.h"

#include <unistd.h>

#include <filesystem>

#include "base/text.h"
#include "cad/cad_text.h"
#include "model/dialogs.h"
#include "report/external_program.h"

namespace kv40::cad {
namespace fs = std::filesystem;
namespace {

const char* const kFormatCodes[] = {"HPL", "PS", "PLT", "PL2", "ART"};

// Only the part after the last slash or backslash is compared, in lower case. For example,
// "C:\TEMP\GRAVOLT.DXF" gives "gravolt.dxf" and matches, while "gravolt.plt" does not match.
bool NamesPlotFile(const std::string& arg) {
  const std::size_t slash = arg.find_last_of("/\\");
  const std::string name =
      base::LowerCase(slash == std::string::npos ? arg : arg.substr(slash + 1));
  return name == "gravolt.dxf" || name == "gravolt";
}

// A program name without a folder: beside our own program first (the shipped plot script).
std::string ResolveProgram(const std::string& program) {
  // A name with a forward slash is taken as a path and kept. A backslash does not count here.
  if (program.find('/') != std::string::npos) return program;
  std::error_code ec;
  // On Linux this link names the running executable. When it cannot be read, the bare name is
  // returned and the starter has to find it.
  const fs::path own = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = own.parent_path() / program;
    // Both checks are needed, because a directory of that name would pass the X_OK test without
    // being a program.
    if (access(beside.c_str(), X_OK) == 0 && fs::is_regular_file(beside, ec)) return beside;
  }
  return program;
}

// What the user is told when the plot program did not do its work: the drawing's file and,
// where the program made one beside it, the PDF file.
std::string PlotFailureText(const std::string& program, const std::string& plotFile,
                            const model::ProgramFailure& f) {
  std::string text = "Das Plotprogramm \"" + program + "\" ist ";
  // A nonzero signal takes precedence, so the exit code is reported only when no signal ended the
  // program.
  text += f.signal != 0 ? "durch Signal " + base::IntToText(f.signal) + " beendet worden."
                        : "mit Exit-Code " + base::IntToText(f.exitCode) + " beendet.";
  if (!f.said.empty()) text += "\n" + f.said;
  text += "\nDie Zeichnung liegt in " + plotFile + ".";
  // The PDF is mentioned only when a regular file with that name exists beside the DXF. The
  // error-code overload keeps a failed check from throwing.
  const fs::path pdf = fs::path(plotFile).replace_extension(".pdf");
  std::error_code ec;
  if (fs::is_regular_file(pdf, ec)) text += "\nDie PDF-Datei liegt in " + pdf.string() + ".";
  return text;
}

}  // namespace

// Options are added only where an answer differs from its default. For example, format 1,
// interface 0, port 2 and scale 0 give "... /CPS /D1 /P2 /M* /T" plus the font. Numbers use a
// default-constructed NumberFormat, not the configured decimal mark.
std::string ComposePlotCommand(const PlotWizardAnswers& a) {
  const base::NumberFormat nf;
  std::string line = base::AddBackslash(a.folder) + (a.windows ? "WGRAVOLT " : "GRAVOLT ") + a.file;
  // The clamp keeps the index inside kFormatCodes: a format of 7 writes "ART" and -1 writes "HPL".
  line += " /C" + std::string(kFormatCodes[std::clamp(a.format, 0, 4)]);
  if (a.interface != 1) line += a.interface == 0 ? " /D1" : " /D3";
  if (a.interface != 2 && a.port != 1) line += " /P" + base::IntToText(a.port);
  if (a.interface == 2 && !a.outFile.empty()) line += " /F" + a.outFile;
  if (a.scale != 1) line += a.scale == 0 ? std::string(" /M*") : " /M" + SigText(nf, a.scale);
  if (a.xOffset != 0) line += " /X" + SigText(nf, a.xOffset);
  if (a.rotate) line += " /R";
  if (a.yOffset != 0) line += " /Y" + SigText(nf, a.yOffset);
  if (a.textWidth != 1) line += " /B" + SigText(nf, a.textWidth);
  if (a.format == 1) line += " /T" + a.psFont;
  return line;
}

// A fresh name is needed so that a plot program still reading an earlier file keeps its file.
std::optional<std::string> NewPlotFile(DrawingContext& p) {
  const std::string folder = base::AddBackslash(p.config.tempDir);
  // An empty temporary folder means the current directory is checked, and the names built below
  // are then relative.
  const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
  if (access(dir.c_str(), W_OK) != 0) {
    p.drawing.messages.Add("Invalid temp directory");
    return std::nullopt;
  }
  // The process id keeps concurrent sessions apart. n counts up from 1 until neither the DXF nor
  // its PDF exists.
  const std::string stem = folder + "gravolt-" + base::IntToText(getpid()) + "-";
  std::error_code ec;
  for (int n = 1;; ++n) {
    const std::string name = stem + base::IntToText(n) + ".dxf";
    if (!fs::exists(name, ec) && !fs::exists(PlotPdfFile(name), ec)) return name;
  }
}

std::string PlotPdfFile(const std::string& plotFile) {
  return fs::path(plotFile).replace_extension(".pdf").string();
}

// A quote toggles quoting and starts an argument, so "" yields an empty argument. For example,
// WGRAVOLT "c:\my dir\gravolt" /CPS splits into three arguments, and the second is replaced by
// plotFile.
std::vector<std::string> PlotArguments(const std::string& commandLine,
                                       const std::string& plotFile) {
  std::vector<std::string> args;
  std::string current;
  bool quoted = false, inArg = false;
  for (const char ch : commandLine) {
    if (ch == '"') {
      quoted = !quoted;
      inArg = true;
    } else if (ch == ' ' && !quoted) {
      if (inArg) args.push_back(current);
      current.clear();
      inArg = false;
    } else {
      current += ch;
      inArg = true;
    }
  }
  if (inArg) args.push_back(current);
  bool named = false;
  // Index 0 is the program itself, so a program named gravolt is never replaced.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (NamesPlotFile(args[i])) {
      args[i] = plotFile;
      named = true;
    }
  }
  // An empty command line stays empty, without plotFile. StartPlotProgram treats that as "file not
  // found".
  if (!args.empty() && !named) args.push_back(plotFile);
  return args;
}

bool StartPlotProgram(GraphicSession& p, const std::string& commandLine,
                      const std::string& plotFile) {
  std::vector<std::string> args = PlotArguments(commandLine, plotFile);
  if (args.empty()) {
    model::ShowError(p, "file not found");
    p.cancel = true;
    return false;
  }
  // The name as typed is kept for messages, while args[0] gets the resolved path.
  const std::string program = args[0];
  args[0] = ResolveProgram(program);
  // The program runs in the plot file's folder. The callback only builds the failure text: a
  // program that never started is reported as not found.
  const bool started = report::StartWatchedProgram(
      p, args, fs::path(plotFile).parent_path().string(),
      [program, plotFile](const model::ProgramFailure& f) {
        return f.started ? PlotFailureText(program, plotFile, f) : "file not found: " + program;
      });
  if (started) return true;
  p.drawing.messages.Add("file not found: " + program);
  p.cancel = true;
  return false;
}

}  // namespace kv40::cad
