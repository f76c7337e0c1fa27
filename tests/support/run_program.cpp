// fork/exec of the program with captured output.
#include "support/run_program.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/temp_dir.h"

extern char** environ;

namespace kv40::test {

RunResult RunKv40(const std::vector<std::string>& args, const std::filesystem::path& cwd,
                  const std::map<std::string, std::string>& env) {
  return RunProgram(KV40_BINARY, args, cwd, env);
}

RunResult RunKv40AsOrdinaryUser(const std::vector<std::string>& args,
                                const std::filesystem::path& cwd,
                                const std::map<std::string, std::string>& env) {
  return RunProgram(KV40_BINARY, args, cwd, env, 0, true);
}

RunResult RunProgram(const std::string& binary, const std::vector<std::string>& args,
                     const std::filesystem::path& cwd,
                     const std::map<std::string, std::string>& env, unsigned timeoutSeconds,
                     bool asOrdinaryUser) {
  // The parent's environment as a map. Entries without '=' are skipped.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string kv = *e;
    const auto eq = kv.find('=');
    if (eq != std::string::npos) vars[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    vars.erase(name);
  // KV40_HOME is set before env is applied, so a caller can replace it, or unset it with an empty
  // value.
  vars["KV40_HOME"] = (cwd / "home").string();
  for (const auto& [k, v] : env) {
    if (v.empty()) {
      vars.erase(k);
    } else {
      vars[k] = v;
    }
  }
  // envp and argv point into the buffers of envStrings and argStrings, so those vectors must stay
  // alive and unchanged until execve.
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : vars)
    envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : envStrings)
    envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argStrings = {binary};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argStrings)
    argv.push_back(s.data());
  argv.push_back(nullptr);

  // Output goes to files in a temporary folder. They are read after the child has exited and
  // removed when capture goes out of scope.
  TempDir capture;
  const auto outPath = capture / "out";
  const auto errPath = capture / "err";
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    // 127 stands for a failed open, chdir or execve, and 126 for a failed switch to the ordinary
    // user. The caller sees these as exitCode.
    if (out < 0 || err < 0 || in < 0) _exit(127);
    // The user is switched only when running as root. Groups are cleared and the gid is set before
    // the uid, because once the uid is no longer root the process may not change its gid.
    if (asOrdinaryUser && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kOrdinaryUserId) != 0 ||
         setuid(kOrdinaryUserId) != 0)) {
      _exit(126);
    }
    if (chdir(cwd.c_str()) != 0) _exit(127);
    // stdin comes from /dev/null, so a child that reads input gets end of file at once.
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (timeoutSeconds > 0) alarm(timeoutSeconds);  // the pending alarm survives execve
    execve(binary.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  RunResult r;
  int status = 0;
  // If fork or waitpid fails, exitCode stays -1, and out and err are still read from whatever the
  // files hold.
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    // A child killed by a signal reports 128 plus its number, so SIGALRM (14 on Linux) gives 142.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  r.out = ReadBytes(outPath);
  r.err = ReadBytes(errPath);
  return r;
}

}  // namespace kv40::test
