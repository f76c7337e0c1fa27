// DXF files checked by ezdxf (Debian's python3-ezdxf): strict reading, audit, layer table, and
// the geometry compared with the graphic window's display list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kv40::test {

// "ok", or the problems ezdxf found: any audit error or fix (except the one fix ezdxf 0.18
// reports for the SEQEND of a POLYLINE inside a BLOCK), and with checkLayers every layer an
// entity uses that the LAYER table lacks.
std::string EzdxfAudit(const std::filesystem::path& dxf, bool checkLayers = false);
// The same for many files in one Python process (its start costs more than a check): one
// verdict per file, in their order.
std::vector<std::string> EzdxfAudits(const std::vector<std::filesystem::path>& dxfs,
                                     bool checkLayers = false);

// "ok" when the display list (its text lines) holds the same lines, circles, arcs, texts and
// solids as the DXF's model space with inserts and polylines resolved; else the differences.
std::string CompareWithDisplayList(const std::filesystem::path& dxf,
                                   const std::vector<std::string>& displayList);
// The same for many drawings in one Python process: one verdict per drawing, in their order.
struct ShownDrawing {
  std::filesystem::path dxf;
  std::vector<std::string> displayList;
};
std::vector<std::string> CompareWithDisplayLists(const std::vector<ShownDrawing>& drawings);

// Runs tests/support/dxf_check.py once: the command (with its options), then each file, followed
// by fileArgs[i] when given. Returns each file's verdict lines (without the final line break) in
// the files' order; a file the run gave no verdict for gets the run's whole output.
std::vector<std::string> DxfCheckVerdicts(const std::string& command,
                                          const std::vector<std::filesystem::path>& files,
                                          const std::vector<std::string>& fileArgs = {});

// Everything drawn in the model space with the inserts resolved (texts by the box the drawing
// kernel gives them: characters times height times width factor), and the lowest text height;
// ok is false when the probe could not read the file (answer says why).
struct DrawnExtents {
  bool ok = false;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0, lowestText = 0;
  std::string answer;
};
DrawnExtents ExtentsOfDrawing(const std::filesystem::path& dxf);
// "ok" when the drawing lies on a sheet of paper of that size (origin at its lower left
// corner) and no text is lower than minText; else what is wrong.
std::string SheetProblems(const std::filesystem::path& dxf, double width, double height,
                          double minText);

// Runs a command through the shell; its standard output, plus "exit <status>" when it failed.
std::string Shell(const std::string& command);

}  // namespace kv40::test
