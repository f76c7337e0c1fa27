// Reading an IGES file with Open CASCADE's draw harness in batch mode.
#include "support/occt.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/dxf_check.h"

namespace kv40::test {
namespace {

// What the draw harness printed for one file, from its "Loaded File" line on.
OcctReading ParseReading(const std::string& out) {
  OcctReading r;
  std::istringstream lines(out);
  std::string line;
  // inCheck is true from the "Loaded File" line until the "== transfer" marker, so checkList and
  // failLines hold only the load check; an "F:" printed later, during transfer or measuring, is
  // not counted as a failure.
  bool inCheck = false;
  while (std::getline(lines, line)) {
    if (line.find("Loaded File") != std::string::npos) {
      inCheck = true;
      r.ran = true;
    }
    // The marker is tested before the append, so "== transfer" never enters checkList, while the
    // "Loaded File" line does, because inCheck is set just before it is appended.
    if (line.rfind("== transfer", 0) == 0) inCheck = false;
    if (inCheck) r.checkList += line + "\n";
    if (inCheck && line.find("F:") != std::string::npos) r.failLines.push_back(line);
    // The box line carries six numbers, x, y and z of the minimum and then of the maximum. The z
    // values are read into locals and dropped. "box 0 0 0 10 5 1" gives x 0..10 and y 0..5, and
    // hasBox is set only when all six parse.
    if (line.rfind("box ", 0) == 0) {
      double z0 = 0, z1 = 0;
      std::istringstream in(line.substr(4));
      if (in >> r.xmin >> r.ymin >> z0 >> r.xmax >> r.ymax >> z1) r.hasBox = true;
    }
  }
  return r;
}

}  // namespace

std::vector<OcctReading> ReadEachWithOcct(const std::vector<std::filesystem::path>& igss) {
  // No files means no script and no run of the harness.
  if (igss.empty()) return {};
  // The script is named after the first file, so "a.igs" gives "a.igs.tcl" beside it.
  const std::filesystem::path tcl = igss.front().string() + ".tcl";
  {
    // each file on its own: a file that stops the harness leaves the next ones their turn
    std::ofstream out(tcl);
    out << "pload ALL\n"
        << "xnorm IGES\n";
    for (std::size_t i = 0; i < igss.size(); ++i) {
      const std::string igs = igss[i].string();
      // Every file starts with its own "== file i" line. When the file fails, the catch branch
      // prints "== transfer" itself, so the check list still ends there and the "failed:" text
      // stays out of checkList.
      out << "puts {== file " << i << "}\n"
          << "if {[catch {\n"
          << "  puts [xload {" << igs << "}]\n"
          << "  puts [data c]\n"
          << "  puts \"== transfer\"\n"
          << "  igesread {" << igs << "} shape" << i << " *\n"
          << "  if {[isdraw shape" << i << "]} { puts \"box [bounding shape" << i << "]\" }\n"
          << "} problem]} { puts \"== transfer\"; puts \"failed: $problem\" }\n";
    }
  }
  // The stream was closed at the end of the block above, so the script is complete on disk before
  // the harness reads it. stderr is merged into the parsed output.
  const std::string out = Shell("cd '" + igss.front().parent_path().string() +
                                "' && occt-draw -b -f '" + tcl.string() + "' 2>&1");
  std::filesystem::remove(tcl);
  std::vector<OcctReading> readings;
  for (std::size_t i = 0; i < igss.size(); ++i) {
    // The trailing newline keeps the mark for file 1 from matching the start of "== file 10". A
    // file's section runs from its mark to the next file's mark, or to the end of the output for
    // the last file.
    const std::string mark = "== file " + std::to_string(i) + "\n";
    const std::size_t begin = out.find(mark);
    const std::size_t end = out.find("== file " + std::to_string(i + 1) + "\n");
    // A file whose mark never appeared, because the harness stopped before reaching it, gets a
    // default reading with ran false, so the result stays one reading per input in the same order.
    readings.push_back(
        begin == std::string::npos
            ? OcctReading{}
            : ParseReading(out.substr(begin + mark.size(), end == std::string::npos
                                                               ? std::string::npos
                                                               : end - begin - mark.size())));
  }
  return readings;
}

OcctReading ReadWithOcct(const std::filesystem::path& igs) {
  // One input gives exactly one reading, so front() always has an element.
  return ReadEachWithOcct({igs}).front();
}

std::vector<OcctReading> DxfGeometryBoxes(const std::vector<std::filesystem::path>& dxfs) {
  std::vector<OcctReading> boxes;
  for (const std::string& verdict : DxfCheckVerdicts("box", dxfs)) {
    OcctReading r;
    // The four numbers after "box " are xmin, ymin, xmax and ymax. A verdict without them keeps a
    // default reading, hasBox false, which keeps the boxes aligned with the input files.
    const auto at = verdict.find("box ");
    if (at != std::string::npos) {
      std::istringstream in(verdict.substr(at + 4));
      if (in >> r.xmin >> r.ymin >> r.xmax >> r.ymax) r.hasBox = true;
    }
    boxes.push_back(r);
  }
  return boxes;
}

OcctReading DxfGeometryBox(const std::filesystem::path& dxf) {
  return DxfGeometryBoxes({dxf}).front();
}

}  // namespace kv40::test
