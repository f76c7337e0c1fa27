// Recording messages: cut to 36 characters, recorded once, at most 11.
#include "model/message_log.h"

#include "base/check.h"
#include "base/utf8.h"

namespace kv40::model {

const std::string& MessageLog::Message(int i) const {
  KV40_CHECK(i >= 1 && i <= kMaxMessages);
  return messages[static_cast<std::size_t>(i - 1)];
}

void AddMessage(MessageLog& log, std::string_view text) {
  // Whatever step records it, a fatal finding means the results are unusable: reports and
  // drawings then show the messages instead.
  if (text.starts_with(kFatalPrefix)) log.fatal = true;
  const std::string_view cut = base::CutCharsView(text, kMessageLength);
  for (int i = 0; i < log.messageCount; ++i) {
    if (log.messages[static_cast<std::size_t>(i)] == cut) return;
  }
  if (log.messageCount >= kMaxMessages) return;
  // into the slot's own storage: a log used again allocates nothing
  log.messages[log.messageCount].assign(cut);
  ++log.messageCount;
}

void AddMessageFirst(MessageLog& log, std::string_view text) {
  if (text.starts_with(kFatalPrefix)) log.fatal = true;
  std::string cut = base::CutChars(text, kMessageLength);
  for (int i = 0; i < log.messageCount; ++i) {
    if (log.messages[static_cast<std::size_t>(i)] == cut) return;
  }
  if (log.messageCount < kMaxMessages) ++log.messageCount;
  for (int i = log.messageCount - 1; i > 0; --i)
    log.messages[static_cast<std::size_t>(i)] =
        std::move(log.messages[static_cast<std::size_t>(i - 1)]);
  log.messages[0] = std::move(cut);
}

void ResetMessages(MessageLog& log) {
  log.messageCount = 0;
  log.fatal = false;
  log.invalid.clear();
}

void MarkInvalid(MessageLog& log, std::string_view field, int part, std::string_view message) {
  AddMessage(log, message);
  if (FindInvalid(log, field, part) != nullptr) return;
  log.invalid.push_back({std::string(field), part, std::string(message)});
}

const InvalidResult* FindInvalid(const MessageLog& log, std::string_view field, int part) {
  for (const InvalidResult& r : log.invalid) {
    if (r.field == field && r.part == part) return &r;
  }
  return nullptr;
}

std::string InvalidText(const InvalidResult& r) {
  return "— " + r.message;
}

}  // namespace kv40::model
