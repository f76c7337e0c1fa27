// The DXF device: the file appears only when the drawing is complete.
#include "cad/dxf_output.h"

#include <system_error>
#include <utility>

#include "base/text_file.h"
#include "cad/cad_text.h"

namespace kv40::cad {

std::string WriteFailure(const std::string& file, int errnoValue) {
  // The generic category turns the errno value from WriteFileAtomically into the system's message
  // text.
  return file + " kann nicht geschrieben werden: " + std::generic_category().message(errnoValue);
}

// messages is held by reference, so the DrawingMessages must outlive this device.
DxfOutput::DxfOutput(const model::Config& c, std::string file, bool polylines,
                     DrawingMessages& messages)
    : dxf_(c), file_(std::move(file)), polylines_(polylines), messages_(messages) {}

// EOF is appended before anything is checked; an unusable number or a write error is recorded in
// messages and reported as false, and nothing is written on an unusable number.
bool DxfOutput::Finish() {
  dxf_.End();
  if (dxf_.unusableNumber()) {
    messages_.Add(UnusableNumberMessage(file_));
    return false;
  }
  if (const int err = base::WriteFileAtomically(file_, dxf_.bytes()); err != 0) {
    messages_.Add(WriteFailure(file_, err));
    return false;
  }
  return true;
}

}  // namespace kv40::cad
