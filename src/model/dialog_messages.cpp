// Message boxes, the text screen, and the messages of failed file operations.
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/text.h"
#include "base/text_damage.h"
#include "base/text_file.h"
#include "model/dialogs.h"

namespace kv40::model {
namespace {

// The text screen always gets this many lines, taken from itemLines indices 0..21.
constexpr int kTextScreenLines = 22;

// Every box text passes through WindowText with the session's number format, so the display
// settings in p.fmt() apply to it.
std::string Shown(const Session& p, std::string_view text) {
  return base::WindowText(p.fmt(), text);
}

// The message and the cancel go together; while p.showErrors is off the box stays silent but
// p.cancel is still set.
void FileError(Session& p, const std::string& text) {
  ShowError(p, text);
  p.cancel = true;
}

std::string NotFound(const std::filesystem::path& path) {
  return "Datei " + path.string() + " nicht gefunden oder kein Zugriffsrecht !";
}

}  // namespace

void ShowMessageBox(Session& p, const std::string& text, BoxKind kind) {
  // Info and Plain keep this caption; the caption itself is not passed through Shown, only the
  // text.
  const char* caption = "Meldung:";
  if (kind == BoxKind::Error) caption = "Fehler : ";
  if (kind == BoxKind::Help) caption = "Hilfe";
  p.GetUi().MessageBox(kind, caption, Shown(p, text));
}

void ShowInfo(Session& p, const std::string& text) {
  ShowMessageBox(p, text, BoxKind::Info);
}

void ShowError(Session& p, const std::string& text) {
  // Being silent here also mutes every file error reported through FileError.
  if (!p.showErrors) return;
  ShowMessageBox(p, text, BoxKind::Error);
}

void ShowBox(Session& p, const std::string& caption, const std::string& text) {
  p.GetUi().MessageBox(BoxKind::Plain, Shown(p, caption), Shown(p, text));
}

void ShowTextScreen(Session& p) {
  std::vector<std::string> lines;
  lines.reserve(kTextScreenLines);
  for (int i = 0; i < kTextScreenLines; ++i)
    lines.push_back(Shown(p, p.itemLines[static_cast<std::size_t>(i)]));
  p.GetUi().TextScreen(kProgramShortName, lines);
}

bool RequireFile(Session& p, const std::filesystem::path& path) {
  // OpenRegularFile gives a descriptor or a negative errno; the descriptor is closed at once
  // because only the check matters.
  const int fd = base::OpenRegularFile(path);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  // A folder, FIFO or device is there but is no file to read (a FIFO would block).
  const bool there = -fd == EISDIR || -fd == base::kNotRegularFile;
  // Any other code, such as ENOENT or EACCES, gets the "not found or no access" text.
  FileError(p, there ? CannotReadMessage(path) : NotFound(path));
  return false;
}

std::string CannotReadMessage(const std::filesystem::path& path) {
  return "Datei " + path.string() + " kann nicht gelesen werden !";
}

UsableText ReadUsableText(const std::filesystem::path& path) {
  UsableText out;
  const base::BytesResult read = base::ReadFileBytes(path, base::kMaxTextFileBytes);
  // ENOENT and ENOTDIR count as missing with an empty problem; other read errors set problem. The
  // three branches leave exactly one of missing, problem or text set.
  if (!read.bytes) {
    out.missing = read.error == ENOENT || read.error == ENOTDIR;
    if (!out.missing) out.problem = CannotReadMessage(path);
  } else if (const base::TextCheck check = base::CheckText(*read.bytes);
             check.damage != base::TextDamage::None) {
    out.problem = "Datei " + path.string() + " " + base::TextDamageText(check) + " !";
  } else {
    out.text = base::SplitLines(*read.bytes);
  }
  return out;
}

void ReportWriteError(Session& p, int errnoValue) {
  // DosErrorCode maps errno to a DOS-style code: 100, 101 and 106 have their own messages, and
  // every other code gets the generic access message.
  switch (base::DosErrorCode(errnoValue)) {
    case 100:
      return FileError(p, "Lesefehler");
    case 101:
      return FileError(p, "Diskette/Platte voll");
    case 106:
      return FileError(p, "Falsches numerisches Format");
    default:
      return FileError(p, "Fehler bei Zugriff auf Diskette/Platte");
  }
}

void ReportCloseError(Session& p, int errnoValue) {
  FileError(p, base::DosErrorCode(errnoValue) == 101 ? "Diskette/Platte voll"
                                                     : "Fehler beim Schließen einer Datei");
}

void ReportCreateError(Session& p, int errnoValue) {
  FileError(p, base::DosErrorCode(errnoValue) == 101 ? "Diskette/Platte voll" : "file write error");
}

bool CopyTextFile(Session& p, const std::filesystem::path& from, const std::filesystem::path& to) {
  const base::ReadResult read = base::ReadTextFile(from);
  if (!read.text) {
    // Any read failure is reported with the not-found message, whatever its cause.
    FileError(p, NotFound(from));
    return false;
  }
  std::string copy;
  // Each line gets its own '\n', so a non-empty copy ends with a line break.
  for (const std::string& line : read.text->lines) {
    copy += line;
    copy += '\n';
  }
  // WriteFileAtomically returns 0 on success, otherwise an errno for ReportWriteError.
  if (const int error = base::WriteFileAtomically(to, copy); error != 0) {
    ReportWriteError(p, error);
    return false;
  }
  return true;
}

}  // namespace kv40::model
