// Finding and starting the external programs of the reports.
#include "report/external_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/text.h"
#include "model/dialogs.h"
#include "model/process_desktop.h"

namespace kv40::report {
namespace {

// True only for a regular file that this process may execute. A missing path makes stat fail, and
// a folder or device with an x bit fails S_ISREG, so a folder in PATH that has the program's name
// is passed over.
bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Uses the same "not found" wording that ProgramFailureText gives a program that never started.
void NotFound(model::Session& p, const std::string& program) {
  model::ShowError(p, program + " not found");
}

}  // namespace

std::optional<std::string> FindProgram(const std::string& name) {
  // Blanks around the configured name are dropped first. A name that is empty after that finds
  // nothing, and no folder is probed.
  const std::string program = base::Trim(name);
  if (program.empty()) return std::nullopt;
  // A name with a slash is checked as given, relative to the current folder when it is not
  // absolute, and is never looked up in PATH.
  if (program.find('/') != std::string::npos) {
    if (IsExecutableFile(program)) return program;
    return std::nullopt;
  }
  const char* env = std::getenv("PATH");
  // Without PATH in the environment, these three common folders are searched.
  const std::string_view path = env != nullptr ? env : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // The `<=` lets the loop reach the empty entry after a trailing colon: for "/bin:" the second
  // pass has start == size, and its empty dir becomes ".". After the last entry, start = end + 1
  // passes the size and the loop stops. The first executable found wins.
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string_view::npos) end = path.size();
    std::string dir(path.substr(start, end - start));
    if (dir.empty()) dir = ".";  // an empty PATH entry is the current folder
    const std::string candidate = dir + "/" + program;
    if (IsExecutableFile(candidate)) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

std::string ProgramFailureText(const std::string& program, const std::string& file,
                               const model::ProgramFailure& f) {
  // Only a non-empty file without "://" counts as local and gets the line naming its folder, so a
  // URL gets no such line.
  const bool local = !file.empty() && file.find("://") == std::string::npos;
  if (!f.started) return program + " not found" + (file.empty() ? "" : "\nDatei: " + file);
  std::string text = "\"" + program + "\" ist ";
  // A signal is reported in place of the exit code, e.g. signal 9 gives "durch Signal 9 beendet
  // worden".
  text += f.signal != 0 ? "durch Signal " + std::to_string(f.signal) + " beendet worden"
                        : "mit Exit-Code " + std::to_string(f.exitCode) + " beendet";
  text += file.empty() ? "." : ": " + file + " wurde nicht geöffnet.";
  if (!f.said.empty()) text += "\n" + f.said;
  if (local) {
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // A bare name like "report.txt" has an empty parent path and is reported as lying in ".".
    text += "\nDie Datei liegt in " + (folder.empty() ? std::string(".") : folder.string()) + ".";
  }
  return text;
}

bool StartWatchedProgram(model::Session& p, std::vector<std::string> argv, const std::string& dir,
                         FailureMessage message) {
  // An empty argv counts as a missing program. The caller's message then gets a default
  // ProgramFailure and decides the wording.
  const auto found = argv.empty() ? std::nullopt : FindProgram(argv[0]);
  if (!found) {
    model::ShowError(p, message(model::ProgramFailure{}));
    return false;
  }
  // argv[0] becomes the full path that was checked, so the desktop starts exactly that file.
  argv[0] = *found;
  model::Desktop& desktop = p.GetDesktop();
  desktop.SetWaitCursor(true);
  // The failure may come long after this command: the message is all it may do then.
  const bool started = desktop.StartWatched(
      argv, dir,
      [&p, message](const model::ProgramFailure& f) { model::ShowError(p, message(f)); });
  desktop.SetWaitCursor(false);
  return started;
}

bool StartExternalProgram(model::Session& p, const std::string& program, const std::string& file) {
  // The name is trimmed for argv, while the message keeps the untrimmed name as the caller gave
  // it.
  std::vector<std::string> argv{base::Trim(program)};
  if (!file.empty()) argv.push_back(file);
  return StartWatchedProgram(p, std::move(argv), "",
                             [program, file](const model::ProgramFailure& f) {
                               return ProgramFailureText(program, file, f);
                             });
}

bool RunExternalProgram(model::Session& p, const std::string& program, const std::string& file,
                        const std::string& failure) {
  const auto found = FindProgram(program);
  if (!found) {
    NotFound(p, program);
    return false;
  }
  // The command is the found path followed by the file. A missing program was already caught above
  // with its own box; here only a false result from RunProcess shows the failure text.
  if (!model::RunProcess({*found, file}, true)) {
    model::ShowError(p, failure);
    return false;
  }
  return true;
}

}  // namespace kv40::report
