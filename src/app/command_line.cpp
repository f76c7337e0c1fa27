// Reading the command line: the first parameter is the file, the second the switch.
#include "app/command_line.h"

#include "base/format.h"
#include "base/text.h"

namespace kv40::app {
namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "/CADi:j" (letter case ignored): i the fifth character, j the digits from the seventh to
// the end. Anything else would end with 0 and no file, which a script takes for success.
void ReadCadSwitch(const std::string& sw, CommandLine& cl) {
  constexpr std::size_t kMaxDigits = 9;  // any int
  const std::string_view device = sw.size() > 4 ? std::string_view(sw).substr(4, 1) : "";
  const std::string_view index = sw.size() > 6 ? std::string_view(sw).substr(6) : "";
  if (!AllDigits(device) || sw.size() < 6 || sw[5] != ':' || !AllDigits(index) ||
      index.size() > kMaxDigits) {
    cl.usageError = sw + ": ungültiger Schalter, erwartet /CADi:j mit den Zahlen i (Gerät) und " +
                    "j (Zeichnung), z.B. /CAD1:8";
    return;
  }
  cl.cadDevice = device[0] - '0';
  cl.cadIndex = static_cast<int>(base::ParseInt(index));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const auto& a : args) {
    if (base::UpperCase(a) == "/NOGUI") cl.noGui = true;
  }
  // A lone "/NOGUI" is a switch, not a file name.
  if (args.empty() || base::UpperCase(args[0]) == "/NOGUI") return cl;

  const std::string& first = args[0];
  if (first == "?" || first == "/?") {
    cl.mode = StartMode::Usage;
    return cl;
  }
  cl.file = first;
  const std::string second = args.size() > 1 ? args[1] : std::string();
  const std::string upper = base::UpperCase(second);
  if (second == "/E" || second == "/e" || second == "/G") {
    cl.mode = StartMode::KeepName;
  } else if (second == "/I" || second == "/i") {
    cl.mode = StartMode::BatchReport;
  } else if (upper == "/JSON") {
    cl.mode = StartMode::BatchJson;
  } else if (upper.starts_with("/CAD")) {
    cl.mode = StartMode::BatchCad;
    ReadCadSwitch(second, cl);
  } else {
    cl.mode = StartMode::StartWithFile;
  }
  return cl;
}

std::vector<std::string> UsageLines() {
  return {
      "KV40 Command Line Mode",
      "",
      "wKV40 Filename [/I] [/CADi:j] [/NOGUI]",
      "",
      "/I       -> TXT file",
      "",
      "/CADi:j  -> CAD File",
      "            i: 1=DXF, 2=IGS, 5=TXT",
      "             j: index (1,2,3, ..)",
      "",
      "/JSON    -> JSON file",
      "",
      "",
      "/?       -> Help",
      "",
      "",
      "Example: wKV40 test.k40             ->  GUI",
      "Example: wKV40 test.k40 /I /NOGUI   ->  test.txt",
      "Example: wKV40 test.k40 /CAD1:1     ->  test.dxf",
      "Example: wKV40 test.edi /E /NOGUI   ->  test.edi",
  };
}

}  // namespace kv40::app
