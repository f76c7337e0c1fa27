// Finding, reading and rewriting entries of the message help file.
#include "report/message_help_file.h"

#include <algorithm>
#include <cctype>

#include "base/codepage.h"
#include "base/file_lookup.h"
#include "base/text.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "config/config_file.h"
#include "model/dialogs.h"

namespace kv40::report {
namespace {

namespace fs = std::filesystem;

// Entry texts of message i: {cause, remedy}; nullopt when the file cannot be read.
struct EntryTexts {
  std::string cause;
  std::string remedy;
};

// Reads the whole file on every call, so MessageCause and MessageRemedy each read it once. A read
// problem is dropped here without a message, and a missing file gives nullopt.
std::optional<EntryTexts> ReadEntry(const model::Session& p, int i) {
  const MessageHelpText read = ReadMessageHelp(p);
  if (!read.text) return std::nullopt;
  const std::vector<std::string>& lines = read.text->lines;
  const std::optional<std::size_t> key = FindHelpEntry(lines, p.connection.log.Message(i));
  if (!key) return EntryTexts{kNoDescription, ""};
  EntryTexts texts;
  texts.cause = lines[*key + 1];
  // FindHelpEntry guarantees that the cause line exists. A key line followed only by a cause gives
  // an empty remedy.
  if (*key + 2 < lines.size()) texts.remedy = lines[*key + 2];
  return texts;
}

// One line of the raw file: its text and its own line ending ("\r\n", "\n", "\r" or none).
struct RawLine {
  // Views into the bytes handed to SplitRaw, valid only while those bytes live.
  std::string_view text;
  std::string_view end;
};

// Splits like base::SplitLines, but keeps the bytes and each line's ending.
std::vector<RawLine> SplitRaw(std::string_view bytes) {
  std::vector<RawLine> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      ++i;
      continue;
    }
    // "\r\n" counts as one two-byte ending, and a lone "\r" or "\n" as one byte. For example,
    // "a\r\nb\n" gives {"a","\r\n"} and {"b","\n"}, while "a\n\nb" has an empty line between "a"
    // and "b".
    const std::size_t endLength =
        (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
    lines.push_back({bytes.substr(start, i - start), bytes.substr(i, endLength)});
    i += endLength;
    start = i;
  }
  // A last line without an ending is kept with an empty end. Bytes that end in a line end add no
  // empty line after it.
  if (start < bytes.size()) lines.push_back({bytes.substr(start), {}});
  return lines;
}

}  // namespace

fs::path MessageHelpPath(const model::Session& p) {
  const std::string folder = base::AddBackslash(p.config.pltDir);
  return base::FindIgnoringCase(folder, std::string(model::kProgramShortName) + ".err");
}

MessageHelpText ReadMessageHelp(const model::Session& p) {
  MessageHelpText out;
  const fs::path path = MessageHelpPath(p);
  model::UsableText read = model::ReadUsableText(path);
  out.text = std::move(read.text);
  out.problem = std::move(read.problem);
  // Only a file that exists but cannot be used falls back to the shipped copy; a missing one
  // returns no lines and no problem.
  if (out.text || read.missing) return out;
  const fs::path shipped =
      fs::path(config::BundledDataDir()) / (std::string(model::kProgramShortName) + ".err");
  std::error_code ec;
  // Reading the same file again would give the same problem. When equivalent fails, for instance
  // because the shipped file is absent, ec is set and the result is false, so the read below is
  // still tried.
  if (fs::equivalent(shipped, path, ec)) return out;
  if (model::UsableText own = model::ReadUsableText(shipped); own.text) {
    out.text = std::move(own.text);
    // The first problem is kept and the note appended to it. If the shipped file cannot be used
    // either, text stays empty and problem stays unchanged.
    out.problem += " Die mitgelieferten Texte gelten.";
  }
  return out;
}

bool IsHelpKey(std::string_view line, std::string_view message) {
  // Both sides are cut to kHelpKeyLength characters, so messages that differ only after the 14th
  // character share one entry.
  return base::CutChars(line, kHelpKeyLength) == base::CutChars(message, kHelpKeyLength);
}

std::optional<std::size_t> FindHelpEntry(const std::vector<std::string>& lines,
                                         std::string_view message) {
  if (message.empty()) return std::nullopt;  // an empty slot has no help, not even a blank line
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (!IsHelpKey(lines[n], message)) continue;
    if (n + 1 >= lines.size()) return std::nullopt;  // a key without a cause line
    return n;
  }
  return std::nullopt;
}

std::string MessageCause(const model::Session& p, int i) {
  const std::optional<EntryTexts> texts = ReadEntry(p, i);
  return texts ? texts->cause : std::string();
}

std::string MessageRemedy(const model::Session& p, int i) {
  const std::optional<EntryTexts> texts = ReadEntry(p, i);
  return texts ? texts->remedy : std::string();
}

// Each break becomes one blank, with "\r\n" counted as one break: "a\r\nb\nc" gives "a b c", and
// "a\n\nb" gives "a  b".
std::string HelpLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    line += ' ';
  }
  return line;
}

HelpRewrite RewriteHelpEntry(std::string_view bytes, std::string_view key, std::string_view cause,
                             std::string_view remedy) {
  HelpRewrite result;
  const std::vector<RawLine> lines = SplitRaw(bytes);
  std::vector<std::string> decoded;
  decoded.reserve(lines.size());
  for (const RawLine& line : lines)
    decoded.push_back(base::Cp437ToUtf8(line.text));
  const std::optional<std::size_t> at = FindHelpEntry(decoded, key);
  if (!at) return result;
  result.found = true;

  const base::OemText newCause = base::Utf8ToCp437(HelpLine(cause));
  const base::OemText newRemedy = base::Utf8ToCp437(HelpLine(remedy));
  result.lossy = newCause.lossy || newRemedy.lossy;
  // Endings that this function adds copy the key line's own ending, so a file with "\n" lines gets
  // "\n".
  const std::string_view newLineEnd = lines[*at].end.empty() ? "\r\n" : lines[*at].end;
  // No remedy line means the cause is the file's last line.
  const bool hasRemedy = *at + 2 < lines.size();

  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (n == *at + 1) {
      result.bytes += newCause.bytes;
      // A cause on the last line without an ending needs one before the appended remedy.
      result.bytes += (hasRemedy || !lines[n].end.empty()) ? lines[n].end : newLineEnd;
      // For "K\r\nC" the cause is last with no ending, so this gives newCause, "\r\n" and
      // newRemedy with no ending, and the file still ends without one.
      if (!hasRemedy) result.bytes += newRemedy.bytes + std::string(lines[n].end);
    } else if (n == *at + 2) {
      result.bytes += newRemedy.bytes;
      result.bytes += lines[n].end;
    } else {
      result.bytes += lines[n].text;
      result.bytes += lines[n].end;
    }
  }
  return result;
}

}  // namespace kv40::report
