// A signal that ends the process in the middle of a safe write takes the hidden temporary file
// with it, and the process still ends by that signal.
#include "base/pending_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace kv40::base {
namespace {

namespace fs = std::filesystem;

// Runs body in a child process and returns its wait status.
template <class Body>
int InChild(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(PendingFile, ASignalRemovesThePendingFileAndEndsTheProcessByItself) {
  struct Case {
    const char* name;
    int sig;
    bool ignoredAtStart;  // as nohup starts a program: the signal stays ignored
    bool marked;          // still pending when the signal comes
    bool removed;
  };
  const Case cases[] = {
      {"terminated", SIGTERM, false, true, true},
      {"interrupted", SIGINT, false, true, true},
      {"hung up", SIGHUP, false, true, true},
      {"hung up under nohup", SIGHUP, true, true, false},
      {"terminated after the rename", SIGTERM, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path temp = dir / ".beispiel1.json.Ab12Cd";
    test::WriteBytes(temp, "{");
    const int status = InChild([&] {
      if (c.ignoredAtStart) std::signal(c.sig, SIG_IGN);
      RemovePendingFileOnSignals();
      if (c.marked) {
        PendingFile mark(temp.c_str());
        raise(c.sig);
      } else {
        { PendingFile mark(temp.c_str()); }
        raise(c.sig);
      }
    });
    EXPECT_EQ(fs::exists(temp), !c.removed);
    if (c.ignoredAtStart) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
    }
  }
}

TEST(PendingFile, AHeldSignalArrivesWhenTheHoldEnds) {
  // the write holds the signals while it marks or unmarks its file
  test::TempDir dir;
  const fs::path during = dir / "waehrend", after = dir / "danach";
  const int status = InChild([&] {
    RemovePendingFileOnSignals();
    {
      HoldSignals hold;
      raise(SIGTERM);
      test::WriteBytes(during, "");
    }
    test::WriteBytes(after, "");
  });
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_TRUE(fs::exists(during));
  EXPECT_FALSE(fs::exists(after));
}

}  // namespace
}  // namespace kv40::base
