// The report writer's output devices in one table: what "Ausgabe auf .." calls each one, where
// its report file lies, in which style and code page the report is written, how its pages end
// and what the finished file is handed to; with the pieces of the report file that the rows'
// rules share.
#pragma once

#include <cstdint>
#include <string>

#include "report/report_session.h"
#include "report/report_style.h"
#include "report/writer.h"

namespace kv40::report::detail {

// How a page ends on the device.
enum class PageFeed : std::uint8_t {
  None,  // pages run on (files and programs)
  Line,  // a form feed on a line of its own (text window, system printer)
  Bare,  // a form feed that the next page's first line follows at once (text printer)
};

// How the finished report becomes its file.
enum class Coding : std::uint8_t {
  Dos,         // in the DOS code page with DOS line ends
  Utf8,        // in UTF-8 as written
  ByHandOver,  // the hand-over writes it (the text printer puts its set-up bytes first)
};

struct DeviceRow;
// Where the report file of the device lies: empty with p.cancel set when the user gave none,
// or empty with the errno in error when none can be had.
using FileRule = std::string (*)(ReportSession& p, const DeviceRow& row, int& error);
// What the written file is given to.
using HandOver = void (*)(ReportSession& p);

struct DeviceRow {
  Device device;
  const char* choice;     // its line in "Ausgabe auf .."; nullptr: only configured
  const char* extension;  // of a file the user chooses for it; nullptr: never asks
  FileRule file;
  bool workingFile;  // the file is the program's own and goes once the report is handed over
  const ReportStyle& (*style)();
  Coding coding;
  PageFeed pageFeed;
  bool pagePause;  // asks whether to pause after each page
  HandOver handOver;
};

// The row of the device (the screen's for a number outside the table).
const DeviceRow& DeviceRowOf(Device d);

// The temporary folder with its separator.
std::string TempDir(const ReportSession& p);
// The report for the screen and the desktop's programs (UTF-8).
std::string WindowBytes(const ReportSession& p);
// Writes a file through a temporary file and a rename; false (and the message shown) when
// that failed.
bool WriteFile(ReportSession& p, const std::string& path, const std::string& bytes);
// Removes the report's file.
void RemoveReportFile(const ReportSession& p);

}  // namespace kv40::report::detail
