// Opening and closing a report: the device's file, the report in its code page, and the
// finished file handed to the device (device_table.cpp says how for each one).
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "base/codepage.h"
#include "base/file_system.h"
#include "base/text.h"
#include "base/text_file.h"
#include "model/dialogs.h"
#include "report/device_table.h"
#include "report/writer.h"
#include "report/writer_internal.h"

namespace kv40::report {
namespace {
namespace fs = std::filesystem;
using detail::DeviceRowOf;

constexpr const char* kPausePerPage = "Pause nach jeder Seite ?";
constexpr const char* kLossyNotice =
    "Zeichen ohne Entsprechung im DOS-Zeichensatz wurden als \"?\" gespeichert.";

// Can path be written without harming a file that is there? 0 or the errno.
int TestCreate(const std::string& path) {
  base::FileSystem& files = base::Files();
  struct stat st {};
  if (files.Stat(path, st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    // a FIFO or device is no report file (opening a FIFO to write would wait for a reader)
    if (!S_ISREG(st.st_mode)) return base::kNotRegularFile;
    const int fd = files.Open(path, O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0) return -fd;
    files.Close(fd);
    return 0;
  }
  const int fd = files.Open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return -fd;
  files.Close(fd);
  files.Remove(path);
  return 0;
}

Device DeviceOf(const ReportSession& p, std::optional<Device> device) {
  if (device) return *device;
  if (p.writer.forcedDevice) return *p.writer.forcedDevice;
  return DeviceOfNumber(p.config.textDevice);
}

// The report in the DOS code page with DOS line ends.
std::string OemBytes(ReportSession& p, bool& lossy) {
  std::string text;
  text.reserve(p.writer.body.size() + p.writer.body.size() / 16);
  for (char ch : p.writer.body) {
    if (ch == '\n') text += '\r';
    text += ch;
  }
  base::OemText oem = base::Utf8ToCp437(text);
  lossy = oem.lossy;
  return std::move(oem.bytes);
}

// The report file in the device's code page.
bool WriteReportFile(ReportSession& p, detail::Coding coding) {
  const auto& w = p.writer;
  if (coding == detail::Coding::Utf8) {
    return detail::WriteFile(p, w.outputFile, detail::WindowBytes(p));
  }
  bool lossy = false;
  const std::string bytes = OemBytes(p, lossy);
  if (!detail::WriteFile(p, w.outputFile, bytes)) return false;
  if (lossy) model::ShowInfo(p, kLossyNotice);
  return true;
}

}  // namespace

namespace detail {

std::string TempDir(const ReportSession& p) {
  return base::AddBackslash(p.config.tempDir);
}

std::string WindowBytes(const ReportSession& p) {
  return base::WindowText(p.fmt(), p.writer.body);
}

bool WriteFile(ReportSession& p, const std::string& path, const std::string& bytes) {
  if (const int error = base::WriteFileAtomically(path, bytes, false); error != 0) {
    model::ReportWriteError(p, error);
    return false;
  }
  return true;
}

void RemoveReportFile(const ReportSession& p) {
  std::error_code ec;
  fs::remove(p.writer.outputFile, ec);
}

}  // namespace detail

void OpenReport(ReportSession& p, std::optional<Device> device) {
  auto& w = p.writer;
  // the working file of a report that was abandoned before it was closed
  if (w.open && DeviceRowOf(w.device).workingFile) detail::RemoveReportFile(p);
  w.open = false;
  w.device = DeviceOf(p, device);
  if (!device && !w.forcedDevice && p.config.askTextDevice) {
    const std::span<const std::string> texts = DeviceTexts();
    const int number = DeviceNumber(w.device);
    int selection = number <= static_cast<int>(texts.size()) ? number : 1;
    if (!model::ChooseItem(p, kChooseDevice, texts, selection)) {
      return;
    }
    w.device = DeviceOfNumber(selection);
  }
  const detail::DeviceRow& row = DeviceRowOf(w.device);
  w.pagePause = false;
  if (row.pagePause) {
    w.pagePause = model::AskYesNoCancel(p, kPausePerPage);
    if (p.cancel) return;
  }
  int error = 0;
  const std::string file = row.file(p, row, error);
  if (p.cancel) return;
  if (error == 0 && !file.empty()) error = TestCreate(file);
  if (file.empty() || error != 0) {
    // the working file made for this report goes with it
    if (!file.empty() && row.workingFile) base::Files().Remove(file);
    model::ReportCreateError(p, error != 0 ? error : ENOENT);
    return;
  }
  w.outputFile = file;
  w.lineCount = 0;
  w.pageCount = 0;
  w.tableOpen = false;
  w.inHeader = false;
  w.body.clear();
  w.open = true;
}

void RestartReport(ReportSession& p) {
  auto& w = p.writer;
  w.lineCount = 0;
  w.pageCount = 0;
  w.tableOpen = false;
  w.inHeader = false;
  w.body.clear();
}

void CloseReport(ReportSession& p) {
  auto& w = p.writer;
  if (!detail::Writing(p)) return;
  const detail::DeviceRow& row = DeviceRowOf(w.device);
  row.style().EndReport(p);
  w.open = false;
  if (row.coding == detail::Coding::ByHandOver) {
    row.handOver(p);
  } else if (WriteReportFile(p, row.coding)) {
    row.handOver(p);
  } else if (row.workingFile) {
    detail::RemoveReportFile(p);
  }
  w.body.clear();
}

}  // namespace kv40::report
