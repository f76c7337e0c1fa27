// Whole runs of a few commands, interleaved: each round starts every command once, in an order
// that turns by one each round, so that a machine changing its speed during the measurement
// weighs on all of them alike (hyperfine runs one command's runs one after the other). Prints
// each command's median wall time and the median of its per-round ratio to the last command.
// Output of the commands goes to /dev/null; a command that fails ends the measurement.
// Usage: interleave ROUNDS WARMUP CMD ARGS... [';;' CMD ARGS...]...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// q = 1, 2, 3: the lower quartile, the median, the upper quartile.
double Quartile(std::vector<double> v, int q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() * static_cast<std::size_t>(q) / 4];
}

// Wall time of one run in ms; negative when it could not start or did not end with 0.
double RunOnce(const std::vector<char*>& argv, const posix_spawn_file_actions_t& quiet) {
  const auto begin = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: interleave ROUNDS WARMUP CMD ARGS... [';;' CMD ARGS...]...\n", stderr);
    return 2;
  }
  const int rounds = std::atoi(argv[1]), warmup = std::atoi(argv[2]);
  if (rounds < 1 || warmup < 0) {
    std::fputs("interleave: ROUNDS must be at least 1, WARMUP at least 0\n", stderr);
    return 2;
  }
  std::vector<std::vector<char*>> commands(1);
  for (int i = 3; i < argc; ++i) {
    if (std::string(argv[i]) == ";;") {
      commands.emplace_back();
    } else {
      commands.back().push_back(argv[i]);
    }
  }
  for (auto& c : commands) {
    if (c.empty()) {
      std::fputs("interleave: an empty command\n", stderr);
      return 2;
    }
    c.push_back(nullptr);
  }
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

  const std::size_t n = commands.size();
  std::vector<std::vector<double>> times(n);
  for (int r = -warmup; r < rounds; ++r) {
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t c = (k + static_cast<std::size_t>(std::max(r, 0))) % n;
      const double ms = RunOnce(commands[c], quiet);
      if (ms < 0) {
        std::fprintf(stderr, "interleave: %s failed\n", commands[c][0]);
        return 1;
      }
      if (r >= 0) times[c].push_back(ms);
    }
  }
  for (std::size_t c = 0; c < n; ++c) {
    std::vector<double> ratio;
    for (int r = 0; r < rounds; ++r)
      ratio.push_back(times[c][r] / times[n - 1][r]);
    std::string args;
    for (std::size_t i = 1; commands[c][i] != nullptr; ++i)
      args += std::string(" ") + commands[c][i];
    std::printf("%d: %s%s\n   median %.3f ms (quartiles %.3f, %.3f)", static_cast<int>(c + 1),
                commands[c][0], args.c_str(), Quartile(times[c], 2), Quartile(times[c], 1),
                Quartile(times[c], 3));
    if (c + 1 < n)
      std::printf("; to %d: ratio %.3f (quartiles %.3f, %.3f)", static_cast<int>(n),
                  Quartile(ratio, 2), Quartile(ratio, 1), Quartile(ratio, 3));
    std::printf("\n");
  }
  posix_spawn_file_actions_destroy(&quiet);
  return 0;
}
