// Small helpers for recording the calculation's findings in the message log.
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "base/format.h"
#include "model/message_log.h"

namespace kv40::calc {

// Records a fatal finding: further calculation is pointless.
inline void RecordFatal(model::MessageLog& log, std::string_view text) {
  model::AddMessage(log, text);
  log.fatal = true;
}

// Records a fatal finding; false, for the step that it ends.
inline bool Stop(model::MessageLog& log, std::string_view text) {
  RecordFatal(log, text);
  return false;
}

// text + part number + tail, e.g. "Fatal  : z" 1 " < 2!".
// Built on the stack: the log keeps 36 characters, which 160 bytes always hold.
inline void RecordPart(model::MessageLog& log, std::string_view text, int part,
                       std::string_view tail) {
  char msg[160];
  std::size_t n = 0;
  const auto append = [&](std::string_view piece) {
    const std::size_t take = std::min(piece.size(), sizeof msg - n);
    std::copy_n(piece.data(), take, msg + n);
    n += take;
  };
  append(text);
  // the digits straight into the message (a digit buffer copied in made GCC 12 see a copy
  // beyond its bounds where it inlined this)
  const auto digits = std::to_chars(msg + n, msg + sizeof msg, part);
  if (digits.ec == std::errc()) n = static_cast<std::size_t>(digits.ptr - msg);
  append(tail);
  model::AddMessage(log, {msg, n});
}

}  // namespace kv40::calc
