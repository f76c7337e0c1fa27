// The Desktop seam: what the program asks of the desktop around it (printing, starting
// programs and watching them, clipboard, cursor, letting the event loop run during long work).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv40::model {

// How a started program failed.
struct ProgramFailure {
  bool started = false;  // false: it could not be started at all (missing, not executable)
  int exitCode = 0;      // its exit code, when it ended by itself
  int signal = 0;        // the signal that ended it; 0: none
  std::string said;      // the last lines of its error output
};
using FailureHandler = std::function<void(const ProgramFailure&)>;

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Starts argv[0] (searched in PATH) with the further arguments, in folder dir (empty: the
  // current one), in a session of its own, without a shell and without waiting, and watches
  // it. When it cannot start, failed runs before the call returns false. When it ends with an
  // exit code other than 0 or by a signal, failed runs then, also long after the command that
  // started it (an opener that finds no program for the file ends so, often at once).
  virtual bool StartWatched(const std::vector<std::string>& argv, const std::string& dir,
                            FailureHandler failed) = 0;
  // False when the desktop knows no program for files of this MIME type (an opener would
  // find nothing); true when it knows one, or cannot tell.
  virtual bool HasDefaultProgram(const std::string& mimeType) {
    (void)mimeType;
    return true;
  }
  // Sends a text file to the configured text printer.
  virtual bool PrintTextFile(const std::string& path) = 0;
  // Shows a report text file (UTF-8) in the text window; without a window it is kept.
  virtual void ShowTextWindow(const std::string& path) = 0;
  // Closes the text window when one is open.
  virtual void CloseTextWindow() {}
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual void SetWaitCursor(bool on) = 0;
  // Lets pending window events run during a long loop.
  virtual void ProcessEvents() = 0;
};

}  // namespace kv40::model
