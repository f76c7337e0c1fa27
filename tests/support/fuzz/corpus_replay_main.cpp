// Runs a fuzz target over the files of its seed corpus, without libFuzzer: every normal and
// sanitizer build compiles the targets against the current interfaces and replays the seeds.
// Usage: kv40_fuzz_replay <target> <corpus folder>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "fuzz_targets.h"  // made by the build: kTargets, one entry point per target

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <target> <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string_view wanted = argv[1];
  const FuzzTarget* target = nullptr;
  for (const FuzzTarget& t : kTargets) {
    if (wanted == t.name) target = &t;
  }
  if (target == nullptr) {
    std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
    return 2;
  }
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[2], ec)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  if (ec || files.empty()) {
    std::fprintf(stderr, "no seeds in %s\n", argv[2]);
    return 2;
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // a finding aborts inside the target, naming nothing: say which seed it was first
    std::fprintf(stderr, "%s\n", file.filename().c_str());
    target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%zu seeds of %s replayed\n", files.size(), target->name);
  return 0;
}
