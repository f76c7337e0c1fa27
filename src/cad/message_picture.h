// The picture of a failed calculation: its messages in the graphic window in place of a
// drawing, so that a failed edit shows why at once.
#pragma once

#include <string>

#include "cad/graphic_state.h"
#include "model/message_log.h"

namespace kv40::cad {

// Empties the display list and records a framed sheet: title, then the log's messages one a
// line (a fatal one in red), then hint below them. False when the window could not be set.
bool DrawMessagePicture(GraphicState& g, const std::string& title, const model::MessageLog& log,
                        const std::string& hint);

}  // namespace kv40::cad
