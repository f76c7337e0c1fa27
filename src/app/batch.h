// The batch runs: the report "/I", the results "/JSON" and the drawing "/CADi:j". Each loads and
// calculates the input file, writes one file named after it into the current folder, and
// returns the exit code. Every failure is told through the program's Ui (standard error in a
// batch run) and ends with exit code 1.
#pragma once

#include <span>
#include <string>

#include "app/command_line.h"
#include "app/program.h"
#include "cad/drawing_views.h"

namespace kv40::app {

// Loads cl.file and runs the batch the command line asks for; 1 when the file cannot be read.
int RunBatch(Program& p, const CommandLine& cl);

// "/I": both sheets and the message section, tab-separated, into currentFile + ".txt" (UTF-8).
// `file` is the input file as named on the command line (page headers show it). 1 when the
// calculation failed or the report could not be written.
int RunBatchReport(Program& p, const std::string& file);

// "/JSON": every input and result into currentFile + ".json". 1 when it cannot be written, and
// after writing it when the calculation failed (automation reads "fatal" and the messages).
int RunBatchJson(Program& p);

// "/CADi:j": view j of the views table on device i as currentFile + the device's extension.
// 0, also when j names no drawn view; 1 for a device no batch run draws on, a failed
// calculation or a drawing that could not be written. Device 8 writes the solids of the
// tooth-form views 8 (shaft), 9 (hub) and 10 (both, with their fit check beside the file) and
// tells their figures; any other view on it ends with 1.
int RunBatchDrawing(Program& p, int device, int j,
                    std::span<const cad::DrawingView> views = cad::DrawingViews());

}  // namespace kv40::app
