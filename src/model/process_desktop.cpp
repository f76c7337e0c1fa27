// Starting external programs with posix_spawnp, detached or waited for.
#include "model/process_desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

#include "base/utf8.h"

// Passed to posix_spawnp so every started program inherits this process's environment.
extern char** environ;

namespace kv40::model {
namespace {

// Waits for the child, retrying when a signal interrupts; the exit status or -1.
int WaitFor(pid_t pid) {
  int status = 0;
  // EINTR only retries; any other error, such as a child already collected elsewhere, gives -1,
  // which ExitedWell counts as failure.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// Starts argv in a session of its own (wait: in ours); 0 when it could not start. With dir
// it starts in that folder, with errorOutput its error output goes there.
pid_t Spawn(const std::vector<std::string>& argv, bool wait, const std::string& dir = {},
            int errorOutput = -1, int* error = nullptr) {
  // An empty program name is reported as ENOENT, as if the program was not found; pid 0 is the
  // failure value.
  if (argv.empty() || argv[0].empty()) {
    if (error != nullptr) *error = ENOENT;
    return 0;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers point into argv's strings, so argv must stay alive until posix_spawnp returns.
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  // Standard input comes from /dev/null, so the child never reads from this program's terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (errorOutput >= 0) posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
  // The folder change happens in the child before its program starts; this process's working
  // folder stays as it is.
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_init(&attr);
  // A session of its own: the started program outlives us and ignores our terminal.
  if (!wait) posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns an errno value itself rather than setting errno.
  const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (error != nullptr) *error = rc;
  return rc == 0 ? pid : 0;
}

// The last lines of an error output, as valid UTF-8.
std::string LastLines(int fd) {
  // Only the last 2000 bytes are read: a 5000-byte output is read from offset 3000.
  constexpr off_t kTail = 2000;
  constexpr std::size_t kLines = 4;
  constexpr std::size_t kLineChars = 200;
  const off_t size = lseek(fd, 0, SEEK_END);
  if (size <= 0) return {};
  const off_t from = size > kTail ? size - kTail : 0;
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  const ssize_t n = pread(fd, bytes.data(), bytes.size(), from);
  // A failed pread yields no text.
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line;
    for (std::size_t pos = start; pos < end;) {
      // Decoding is limited to the bytes before the newline, so a sequence cannot run past it; the
      // loop relies on DecodeUtf8 moving pos forward. Control characters other than tab, including
      // a carriage return, are dropped.
      const char32_t cp = base::DecodeUtf8(std::string_view(bytes).substr(0, end), pos);
      if (cp >= 0x20 || cp == '\t') base::AppendUtf8(line, cp);
    }
    if (line.find_first_not_of(" \t") != std::string::npos) {
      lines.push_back(base::CutChars(line, kLineChars));
    }
    start = end + 1;
  }
  // When reading began mid-file, the first line is probably partial and is dropped.
  if (from > 0 && !lines.empty()) lines.erase(lines.begin());  // cut off at its start
  std::string out;
  // At most the last four lines are kept: with 6 lines, i starts at 2.
  for (std::size_t i = lines.size() > kLines ? lines.size() - kLines : 0; i < lines.size(); ++i)
    out += (out.empty() ? "" : "\n") + lines[i];
  return out;
}

bool ExitedWell(int status) {
  // A -1 from WaitFor, a signal or a non-zero exit code all count as failure.
  return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

WatchedProcess::WatchedProcess(const std::vector<std::string>& argv, const std::string& dir) {
  // The error output goes to an in-memory file; if memfd_create fails, output_ is negative and
  // Spawn leaves standard error alone.
  output_ = memfd_create("kv40-stderr", MFD_CLOEXEC);
  pid_ = Spawn(argv, false, dir, output_, &startError_);
}

WatchedProcess::~WatchedProcess() {
  // A child that Poll has not yet collected is waited for by a detached thread, so that it does
  // not stay behind as a zombie.
  if (pid_ > 0 && status_ < 0) {
    const pid_t pid = pid_;
    std::thread([pid] { WaitFor(pid); }).detach();
  }
  if (output_ >= 0) close(output_);
}

WatchedProcess::State WatchedProcess::Poll() {
  if (pid_ <= 0) return State::Failed;
  if (status_ < 0) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    // WNOHANG makes waitpid return 0 while the child still runs.
    if (done == 0 || (done < 0 && errno == EINTR)) return State::Running;
    // A waitpid error other than EINTR leaves status 0, which ExitedWell accepts as a clean exit.
    status_ = done == pid_ ? status : 0;  // collected elsewhere: nothing known against it
  }
  return ExitedWell(status_) ? State::EndedWell : State::Failed;
}

ProgramFailure WatchedProcess::Failure() const {
  ProgramFailure f;
  f.started = pid_ > 0;
  if (!f.started) {
    f.said = std::strerror(startError_ != 0 ? startError_ : ENOENT);
    return f;
  }
  if (status_ >= 0 && WIFSIGNALED(status_)) f.signal = WTERMSIG(status_);
  if (status_ >= 0 && WIFEXITED(status_)) f.exitCode = WEXITSTATUS(status_);
  if (output_ >= 0) f.said = LastLines(output_);
  return f;
}

WatchedProcess::State WatchFor(WatchedProcess& process, int graceMs) {
  using Clock = std::chrono::steady_clock;
  // Polls every 20 ms until the child ends or graceMs has passed; a child still running at the
  // deadline returns Running.
  const auto end = Clock::now() + std::chrono::milliseconds(graceMs);
  for (;;) {
    const WatchedProcess::State state = process.Poll();
    if (state != WatchedProcess::State::Running || Clock::now() >= end) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool RunProcess(const std::vector<std::string>& argv, bool wait) {
  const pid_t pid = Spawn(argv, wait);
  if (pid == 0) return false;
  if (!wait) {
    std::thread([pid] { WaitFor(pid); }).detach();
    return true;
  }
  return ExitedWell(WaitFor(pid));
}

std::optional<std::string> RunProcessOutput(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  int fds[2];
  // Both pipe ends close on exec; only the copy placed on the child's standard output stays open
  // in the child.
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  std::vector<char*> args;
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed, or read below never sees end of file and blocks.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  std::string out;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(fds[0]);
  // Output of a program that did not exit with 0 is discarded.
  if (!ExitedWell(WaitFor(pid))) return std::nullopt;
  return out;
}

bool DesktopHasDefaultProgram(const std::string& mimeType) {
  const auto out = RunProcessOutput({"xdg-mime", "query", "default", mimeType});
  // If xdg-mime cannot be run, a default program is assumed to exist.
  if (!out) return true;  // no answer: the opener may still know one
  return out->find_first_not_of(" \t\r\n") != std::string::npos;
}

bool ProcessDesktop::HasDefaultProgram(const std::string& mimeType) {
  return DesktopHasDefaultProgram(mimeType);
}

bool ProcessDesktop::StartWatched(const std::vector<std::string>& argv, const std::string& dir,
                                  FailureHandler failed) {
  WatchedProcess process(argv, dir);
  // A program still running after the grace time counts as started.
  if (WatchFor(process, kStartWatchMs) != WatchedProcess::State::Failed) return true;
  const ProgramFailure f = process.Failure();
  if (failed) failed(f);
  // A program that started but then failed returns true; its failure reaches the caller only
  // through the handler.
  return f.started;
}

void ProcessDesktop::ShowTextWindow(const std::string& path) {
  std::fprintf(stderr, "KV40: %s\n", path.c_str());
}

bool ProcessDesktop::PrintTextFile(const std::string& path) {
  // Waits for the print command; true only when it exits with 0.
  return RunProcess({printCommand_, path}, true);
}

}  // namespace kv40::model
