// What a drawing works with. It changes the graphic window, the drawing kernel's state and
// the command's cancel flag; the connection, the settings and the file name it only reads.
// The graphic session holds one such view of itself and hands it to every drawing; a session
// passes where a drawing context is asked for. What talks to the user or starts a program
// (asking for the device and the file, starting the plot program, showing a failure) keeps the
// whole session.
#pragma once

#include <string>

#include "base/clock.h"
#include "base/random.h"
#include "cad/drawing_state.h"
#include "cad/graphic_state.h"
#include "model/session.h"

namespace kv40::cad {

// What a drawing reads and never changes.
struct DrawingInputs {
  explicit DrawingInputs(const model::Session& s)
      : connection(s.connection),
        toothForm(s.toothForm),
        config(s.config),
        docu(s.docu),
        currentFile(s.currentFile),
        dataDir(s.dataDir),
        clock_(s.clock) {}
  DrawingInputs(const DrawingInputs&) = delete;
  DrawingInputs& operator=(const DrawingInputs&) = delete;

  const model::SpecState& connection;
  const model::ToothFormOptions& toothForm;
  const model::Config& config;
  const model::DocuData& docu;     // the title block's texts and change list
  const std::string& currentFile;  // the status line and the title block name it
  const std::string& dataDir;      // the folder of currentFile

  const base::NumberFormat& fmt() const { return config.fmt; }
  int inchUnits() const { return config.fmt.inchUnits; }
  base::DateTime Now() const {
    KV40_CHECK(clock_ != nullptr);
    return clock_->Now();
  }

 private:
  const base::Clock* const& clock_;  // the session's clock, set after the session is made
};

// A drawing: what it reads, and what it changes. The references are the session's own: a
// const DrawingContext& leaves the graphic and drawing state changeable (the kernel's queries
// take it so); a function that only reads takes DrawingInputs.
struct DrawingContext : DrawingInputs {
  DrawingContext(model::Session& s, GraphicState& g, DrawingState& d)
      : DrawingInputs(s), graphic(g), drawing(d), cancel(s.cancel), random_(s.random) {}

  GraphicState& graphic;  // the graphic window's display list and world window
  DrawingState& drawing;  // the kernel: device, styles, blocks, the drawing's messages
  // The command's cancel flag: a failing step sets it (and records why in
  // drawing.messages), every kernel call does nothing once it is set, and the command that
  // started the drawing sees it.
  bool& cancel;

  // The program's random numbers (the waves of the break lines).
  base::Random& GetRandom() const {
    KV40_CHECK(random_ != nullptr);
    return *random_;
  }

 private:
  base::Random* const& random_;
};

}  // namespace kv40::cad
