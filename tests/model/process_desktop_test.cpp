// Starting programs and printing through processes, without leaving zombies behind.
#include "model/process_desktop.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace kv40::model {
namespace {

// Child processes of this test in state Z.
int ZombieChildren() {
  // Each /proc entry is tried as a process. Entries with no readable stat line, such as plain
  // files or processes that ended meanwhile, are skipped.
  int zombies = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...; comm may hold blanks, so read after the last ')'
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    std::string state, ppid;
    // The state field directly follows comm, and the parent pid comes next. A zombie of this test
    // has our pid as its parent and state "Z".
    rest >> state >> ppid;
    if (ppid == self && state == "Z") ++zombies;
  }
  return zombies;
}

// The condition is polled up to 200 times, 10 ms apart, about two seconds in all. A final check
// after the loop still counts a condition that turned true during the last sleep.
template <class Pred>
bool WaitUntil(Pred pred) {
  for (int i = 0; i < 200; ++i) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return pred();
}

// The stream is a temporary, so the file is closed and flushed before the owner gets read, write
// and execute rights.
void WriteScript(const std::filesystem::path& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST(ProcessDesktop, StartsProgramWithTheFileAsOneArgumentInTheFolderGiven) {
  test::TempDir dir;
  const auto script = dir / "show";
  WriteScript(script,
              "printf '%s|%s|%s' \"$#\" \"$1\" \"$(pwd)\" > \"$(dirname \"$0\")/seen.tmp\"\n"
              "mv \"$(dirname \"$0\")/seen.tmp\" \"$(dirname \"$0\")/seen\"");
  std::filesystem::create_directory(dir / "hier");
  ProcessDesktop desktop;
  int failures = 0;
  EXPECT_TRUE(desktop.StartWatched({script.string(), "mein bericht; rm -rf x.txt"},
                                   (dir / "hier").string(),
                                   [&](const ProgramFailure&) { ++failures; }));
  // The program runs on its own, so the test waits for its result file to appear.
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(dir / "seen"); }));
  EXPECT_EQ(test::ReadBytes(dir / "seen"),
            "1|mein bericht; rm -rf x.txt|" + std::filesystem::canonical(dir / "hier").string());
  EXPECT_EQ(failures, 0);
  // The ended child must have been reaped, so no zombie of this test remains.
  EXPECT_TRUE(WaitUntil([] { return ZombieChildren() == 0; }));
}

// The result follows the print command: exit 0 is true, a non-zero exit is false, and a command
// that cannot be found is false. Zombies are checked at once, without waiting, so each print must
// already have reaped its child.
TEST(ProcessDesktop, PrintingReportsTheCommandsResult) {
  struct Case {
    const char* name;
    std::string command;
    bool want;
  };
  const Case cases[] = {
      {"printed", "true", true},
      {"printer refused", "false", false},
      {"no print command", "kv40-no-such-print-command", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessDesktop desktop(c.command);
    EXPECT_EQ(desktop.PrintTextFile("/tmp/x.txt"), c.want);
  }
  EXPECT_EQ(ZombieChildren(), 0);
}

// A started program is watched: one that cannot start or ends with an error is told, with
// its exit code or signal and the last lines of its error output (control characters out).
TEST(ProcessDesktop, AStartThatFailsIsToldHow) {
  // no_handler writes two lines and a blank line with escape sequences to standard error and exits
  // with 3. The expected text has the ESC bytes and the trailing blank line removed. killed ends
  // itself by SIGKILL, so signal 9 is expected. runs_on outlasts the watch and is never reported.
  test::TempDir dir;
  WriteScript(dir / "no_handler",
              "echo 'xdg-open: erste Zeile' >&2\n"
              "printf 'xdg-open: no method available for opening \\033[1mx\\033[0m\\n\\n' >&2\n"
              "exit 3");
  WriteScript(dir / "handled", "exit 0");
  WriteScript(dir / "runs_on", "sleep 3");
  WriteScript(dir / "killed", "kill -9 $$");
  struct Case {
    const char* name;
    std::string program;
    bool started;
    std::optional<ProgramFailure> failure;  // none: not told
  };
  // The error text of ENOENT, expected for a program that is missing or not named at all.
  const std::string missing = "No such file or directory";
  const Case cases[] = {
      {"ends at once with an error: nothing opened the file", (dir / "no_handler").string(), true,
       ProgramFailure{true, 3, 0,
                      "xdg-open: erste Zeile\nxdg-open: no method available for opening [1mx[0m"}},
      {"ends at once without error", (dir / "handled").string(), true, std::nullopt},
      {"still running after the watch", (dir / "runs_on").string(), true, std::nullopt},
      {"ended by a signal", (dir / "killed").string(), true, ProgramFailure{true, 0, 9, ""}},
      {"not there at all", (dir / "fehlt").string(), false, ProgramFailure{false, 0, 0, missing}},
      {"no program named", "", false, ProgramFailure{false, 0, 0, missing}},
  };
  ProcessDesktop desktop;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ProgramFailure> told;
    // told is checked right after the call, so a failure must be reported before StartWatched
    // returns. A program that cannot start also makes the call return false.
    EXPECT_EQ(desktop.StartWatched({c.program, "tabelle.xlsx"}, "",
                                   [&](const ProgramFailure& f) { told = f; }),
              c.started);
    ASSERT_EQ(told.has_value(), c.failure.has_value());
    if (!told) continue;
    EXPECT_EQ(told->started, c.failure->started);
    EXPECT_EQ(told->exitCode, c.failure->exitCode);
    EXPECT_EQ(told->signal, c.failure->signal);
    EXPECT_EQ(told->said, c.failure->said);
  }
  EXPECT_TRUE(WaitUntil([] { return ZombieChildren() == 0; }));
}

// PATH is pointed at a folder that holds only the scripted xdg-mime. A named program means true,
// and an empty success means false. A failing or missing xdg-mime cannot tell, which counts as
// true.
TEST(ProcessDesktop, DefaultProgramOfAFileType) {
  test::TempDir dir;
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  struct Case {
    const char* name;
    std::string xdgMime;  // script body; empty: no xdg-mime at all
    bool known;
  };
  const Case cases[] = {
      {"a program is named", "echo libreoffice-calc.desktop", true},
      {"none is named", "exit 0", false},
      {"xdg-mime fails: cannot tell", "exit 4", true},
      {"no xdg-mime: cannot tell", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, named after the case, so no case can find an xdg-mime written
    // by an earlier one.
    const auto bin = dir / c.name;
    std::filesystem::create_directory(bin);
    if (!c.xdgMime.empty()) WriteScript(bin / "xdg-mime", c.xdgMime);
    // setenv changes PATH for the whole process, so the old value is restored right after each
    // case.
    setenv("PATH", bin.c_str(), 1);
    EXPECT_EQ(DesktopHasDefaultProgram("application/x-beispiel"), c.known);
    setenv("PATH", oldPath.c_str(), 1);
  }
}

}  // namespace
}  // namespace kv40::model
