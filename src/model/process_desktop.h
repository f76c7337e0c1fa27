// The Desktop of runs without Qt: programs, URLs and printing through processes; clipboard,
// wait cursor and event processing do nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/desktop.h"

namespace kv40::model {

// A program started in a session of its own (it outlives us and ignores our terminal), with
// standard input from /dev/null and its error output kept in memory, watched until it ends.
class WatchedProcess {
 public:
  enum class State { Running, EndedWell, Failed };

  // Starts argv[0] (searched in PATH) in folder dir (empty: the current one).
  WatchedProcess(const std::vector<std::string>& argv, const std::string& dir);
  // A program still running goes on; a helper thread collects its exit.
  ~WatchedProcess();
  WatchedProcess(const WatchedProcess&) = delete;
  WatchedProcess& operator=(const WatchedProcess&) = delete;

  // Looks without waiting. Failed: it could not start, ended with an exit code other than 0
  // or by a signal.
  State Poll();
  // How it failed, with the last lines of its error output.
  ProgramFailure Failure() const;

 private:
  int pid_ = 0;
  int startError_ = 0;  // errno of a start that failed
  int status_ = -1;     // wait status once it has ended
  int output_ = -1;     // its error output (a file in memory)
};

// Watches process for up to graceMs: Running when it is still running then.
WatchedProcess::State WatchFor(WatchedProcess& process, int graceMs);

class ProcessDesktop final : public Desktop {
 public:
  // printCommand receives the file as its last argument (the CUPS client by default).
  explicit ProcessDesktop(std::string printCommand = "lp")
      : printCommand_(std::move(printCommand)) {}

  // Without an event loop a program is watched for kStartWatchMs; a failure after that
  // goes unseen.
  bool StartWatched(const std::vector<std::string>& argv, const std::string& dir,
                    FailureHandler failed) override;
  bool HasDefaultProgram(const std::string& mimeType) override;
  // Runs the print command on the file and waits for it; true when it succeeded.
  bool PrintTextFile(const std::string& path) override;
  // Without a window the file stays where it is; its name goes to standard error.
  void ShowTextWindow(const std::string& path) override;
  void SetClipboardText(const std::string&) override {}
  void SetWaitCursor(bool) override {}
  void ProcessEvents() override {}

 private:
  std::string printCommand_;
};

// Starts argv[0] (searched in PATH) with standard input from /dev/null. With wait, returns
// true when it ran and exited with 0; without, true when it started, and a helper thread
// collects its exit so that no zombie stays behind.
bool RunProcess(const std::vector<std::string>& argv, bool wait);

// Runs argv[0] (searched in PATH) and waits for it; its standard output, or nullopt when it
// could not run or did not exit with 0.
std::optional<std::string> RunProcessOutput(const std::vector<std::string>& argv);

// Asks xdg-mime for the desktop's program for the MIME type: false only when xdg-mime ran and
// named none.
bool DesktopHasDefaultProgram(const std::string& mimeType);

// How long a batch run watches a started program for a failure at once.
inline constexpr int kStartWatchMs = 1500;

}  // namespace kv40::model
