// The output devices of the report writer: where each one's report file lies, what the
// finished file is handed to, and the table that names both for every device.
#include "report/device_table.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_system.h"
#include "base/text.h"
#include "base/text_file.h"
#include "model/dialogs.h"
#include "model/input_file.h"
#include "report/external_program.h"

namespace kv40::report {
namespace detail {
namespace {
namespace fs = std::filesystem;

constexpr const char* kWindowCopy = "outwin.txt";
constexpr const char* kPrinterPrefixFile = "TEXT.HXP";

// ---- where the report file lies ----

// A working file in the temporary folder that no user sees by name, under a name of its own
// ("$OUT", six random characters, ".TMP"), so that runs side by side never take each other's
// file. Created empty; empty with the errno when it cannot be.
std::string WorkingFile(ReportSession& p, const DeviceRow&, int& error) {
  std::string pattern = TempDir(p) + "$OUTXXXXXX.TMP";
  const int fd = base::Files().MakeUnique(pattern, 4);
  if (fd < 0) {
    error = -fd;
    return {};
  }
  base::Files().Close(fd);
  return pattern;
}

// The file the user names in the save dialog, with the device's extension when the name has
// none; the overwrite check follows.
std::string ChosenFile(ReportSession& p, const DeviceRow& row, int&) {
  const std::string ext = row.extension;
  const auto chosen = p.GetUi().SaveFile("*." + ext, p.dataDir);
  if (!chosen || chosen->empty()) {
    p.cancel = true;
    return {};
  }
  std::string path = *chosen;
  if (fs::path(path).extension().empty()) path += "." + ext;
  model::CheckOutputFile(p, path);
  return p.cancel ? std::string() : path;
}

std::string ExportFile(ReportSession& p, const DeviceRow& row, int& error) {
  if (p.config.askTextDevice) return ChosenFile(p, row, error);
  return TempDir(p) + "$$$" + std::to_string(p.writer.exportCounter + 1) + ".txt";
}

bool HasBrowser(const ReportSession& p) {
  return !base::Trim(p.config.htmlBrowser).empty();
}

std::string HtmlFile(ReportSession& p, const DeviceRow& row, int& error) {
  if (HasBrowser(p)) return TempDir(p) + model::kProgramShortName + ".htm";
  return ChosenFile(p, row, error);
}

std::string DosFile(ReportSession& p, const DeviceRow&, int&) {
  return TempDir(p) + "OUTDOS.TXT";
}

// The file named after the input file, written directly: a batch run never asks for a file,
// whatever the settings say, and leaves nothing in the temporary folder.
std::string InputNamedFile(ReportSession& p, const DeviceRow&, int&) {
  const std::string folder = p.dataDir.empty() ? std::string() : base::AddBackslash(p.dataDir);
  return folder + p.currentFile + ".txt";
}

// ---- what the finished file is handed to ----

std::string WindowCopyPath(const ReportSession& p) {
  return TempDir(p) + kWindowCopy;
}

void ShowInTextWindow(ReportSession& p) {
  const std::string copy = WindowCopyPath(p);
  if (WriteFile(p, copy, WindowBytes(p))) p.GetDesktop().ShowTextWindow(copy);
  RemoveReportFile(p);
}

// The text printer: the printer set-up bytes of TEXT.HXP in the working folder, unchanged,
// then the report, handed to the text printer command (lp).
void SendToTextPrinter(ReportSession& p) {
  const std::string& printer = p.writer.textPrinter;
  const std::string prefix = base::ReadFileBytes(kPrinterPrefixFile, base::kMaxTextFileBytes)
                                 .bytes.value_or(std::string());
  if (!WriteFile(p, p.writer.outputFile, prefix + WindowBytes(p))) return;
  RunExternalProgram(p, printer, p.writer.outputFile,
                     "Textdrucker: " + printer + " hat den Druckauftrag nicht angenommen");
  RemoveReportFile(p);
}

void KeepWithWindowCopy(ReportSession& p) {
  if (!WriteFile(p, WindowCopyPath(p), WindowBytes(p))) return;
  model::ShowInfo(p, p.writer.outputFile + " " + "und Windows-Datei" + " " + kWindowCopy + " " +
                         "wurden angelegt." + ".");
}

void PrintOnPrinter(ReportSession& p) {
  p.GetDesktop().PrintTextFile(p.writer.outputFile);
  RemoveReportFile(p);
}

void OpenInTextProgram(ReportSession& p) {
  const std::string copy = WindowCopyPath(p);
  if (WriteFile(p, copy, WindowBytes(p))) StartExternalProgram(p, p.config.textProgram, copy);
  RemoveReportFile(p);
}

void CountWithCopy(ReportSession& p) {
  auto& w = p.writer;
  ++w.exportCounter;
  WriteFile(p, TempDir(p) + "$$" + std::to_string(w.exportCounter) + ".txt", WindowBytes(p));
}

void OpenInBrowser(ReportSession& p) {
  if (HasBrowser(p)) StartExternalProgram(p, p.config.htmlBrowser, p.writer.outputFile);
}

void WriteWindowCopy(ReportSession& p) {
  WriteFile(p, WindowCopyPath(p), WindowBytes(p));
}

void Count(ReportSession& p) {
  ++p.writer.exportCounter;
}

// One row a device, in the order of their numbers. Devices whose file the system's printing or
// the user's programs read directly get it in UTF-8, so does the batch report named after the
// input file; every other report text file is in the DOS code page.
constexpr std::array<DeviceRow, 9> kDevices{{
    // device, "Ausgabe auf ..", extension, file, working file, style, coding, page feed,
    // page pause, hand-over
    {Device::Screen, "Bildschirm", nullptr, WorkingFile, true, FramedTextStyle, Coding::Dos,
     PageFeed::Line, false, ShowInTextWindow},
    {Device::TextPrinter, "Textdrucker", nullptr, WorkingFile, true, FramedTextStyle,
     Coding::ByHandOver, PageFeed::Bare, true, SendToTextPrinter},
    {Device::File, "Datei", "txt", ChosenFile, false, FramedTextStyle, Coding::Dos, PageFeed::None,
     false, KeepWithWindowCopy},
    {Device::Printer, "Windows-Drucker", nullptr, WorkingFile, true, FramedTextStyle, Coding::Utf8,
     PageFeed::Line, false, PrintOnPrinter},
    {Device::TextProgram, "externes Textprogramm", nullptr, WorkingFile, true, FramedTextStyle,
     Coding::Dos, PageFeed::None, false, OpenInTextProgram},
    {Device::Export, "TXT File (Excel, QPRO ...)", "txt", ExportFile, false, TabStyle, Coding::Dos,
     PageFeed::None, false, CountWithCopy},
    {Device::Html, "HTML File (Netscape, Internet Explorer ...)", "htm", HtmlFile, false, HtmlStyle,
     Coding::Utf8, PageFeed::None, false, OpenInBrowser},
    {Device::DosFile, nullptr, nullptr, DosFile, false, FramedTextStyle, Coding::Dos,
     PageFeed::None, false, WriteWindowCopy},
    {Device::NamedExport, nullptr, nullptr, InputNamedFile, false, TabStyle, Coding::Utf8,
     PageFeed::None, false, Count},
}};

// DeviceRowOf finds a row at its device's number.
static_assert([] {
  for (std::size_t i = 0; i < kDevices.size(); ++i) {
    if (static_cast<std::size_t>(DeviceNumber(kDevices[i].device)) != i + 1) return false;
  }
  return true;
}());

}  // namespace

const DeviceRow& DeviceRowOf(Device d) {
  const std::size_t number = DeviceNumber(d);
  return kDevices[number >= 1 && number <= kDevices.size() ? number - 1 : 0];
}

}  // namespace detail

std::span<const std::string> DeviceTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> list;
    for (const detail::DeviceRow& row : detail::kDevices) {
      if (row.choice != nullptr) list.emplace_back(row.choice);
    }
    return list;
  }();
  return texts;
}

}  // namespace kv40::report
