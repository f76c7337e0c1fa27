// The calculation's message log: at most 11 short German findings, the fatal flag, and the
// results the calculation could not find although it went on.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/part_pair.h"

namespace kv40::model {

inline constexpr int kMaxMessages = 11;
inline constexpr int kMessageLength = 36;  // characters kept of each text
inline constexpr std::string_view kFatalPrefix = "Fatal";

// A result the calculation declared invalid (a ball that sinks below the base circle, a form
// circle no fillet gives): the state's field name, the part (1, 2; 0 for a single value) and
// the message that says why. Its number stays in the state but is never printed: reports,
// tables and sheets show "—" and the message, JSON null.
struct InvalidResult {
  std::string field;
  int part = 0;
  std::string message;
};

struct MessageLog {
  Word messageCount = 0;
  std::array<std::string, kMaxMessages> messages{};  // slot i-1 holds message i
  bool fatal = false;
  std::vector<InvalidResult> invalid;

  // Message i, 1-based.
  const std::string& Message(int i) const;
};

// Records the first 36 characters of text once; the 12th and later texts are dropped. A text
// that begins with "Fatal" sets the fatal flag (also when the log is full).
void AddMessage(MessageLog& log, std::string_view text);
// Records text as the first message, before those already recorded (unless it is there);
// the 11th is dropped when the log is full.
void AddMessageFirst(MessageLog& log, std::string_view text);
// Empties the log, the invalid results and the fatal flag (the start of every calculation).
void ResetMessages(MessageLog& log);

// Declares field (of part) invalid for the reason the message gives; the message is recorded
// as by AddMessage.
void MarkInvalid(MessageLog& log, std::string_view field, int part, std::string_view message);
// The declaration of field (of part), or nullptr when the value stands.
const InvalidResult* FindInvalid(const MessageLog& log, std::string_view field, int part);
// What stands where the number of an invalid result would: "—" and the message.
std::string InvalidText(const InvalidResult& r);

}  // namespace kv40::model
