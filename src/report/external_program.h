// External programs the reports hand their files to: found through PATH before they start,
// so that a missing one gives a clear message instead of silence.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/session.h"

namespace kv40::report {

// The executable a program name stands for: a name with "/" is taken as a path, any other
// is searched in the folders of PATH. nullopt when there is no such executable file.
std::optional<std::string> FindProgram(const std::string& name);

// What the user is told when program failed with file (empty: none): a program that could
// not start is program + " not found"; one that ended with an error names its exit code and
// what it said. Both name the file and where it lies.
std::string ProgramFailureText(const std::string& program, const std::string& file,
                               const model::ProgramFailure& f);

// How a caller says a failure in its own words.
using FailureMessage = std::function<std::string(const model::ProgramFailure&)>;

// Starts argv (argv[0] searched in PATH) in folder dir through the desktop, with the busy
// cursor while it starts, and watches it: when it is missing or cannot start, and when it ends
// with an error (at once or later, after the command), the error box says message(failure).
// False when it did not start.
bool StartWatchedProgram(model::Session& p, std::vector<std::string> argv, const std::string& dir,
                         FailureMessage message);

// StartWatchedProgram of program with file as its one argument (none when empty), told with
// ProgramFailureText; the file stays where it is.
bool StartExternalProgram(model::Session& p, const std::string& program, const std::string& file);

// Runs program with file as its last argument and waits for it. Missing: the "not found"
// box; an exit code other than 0: the error box failure. False in both cases.
bool RunExternalProgram(model::Session& p, const std::string& program, const std::string& file,
                        const std::string& failure);

}  // namespace kv40::report
