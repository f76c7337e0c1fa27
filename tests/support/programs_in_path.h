// Stand-ins for the desktop's programs (xdg-open and the like), first in PATH for the length
// of a test: shell scripts in a folder of their own.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace kv40::test {

class ProgramsInPath {
 public:
  explicit ProgramsInPath(const TempDir& dir) : bin_(dir / "bin") {
    std::filesystem::create_directory(bin_);
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", (bin_.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  ~ProgramsInPath() { setenv("PATH", old_.c_str(), 1); }
  ProgramsInPath(const ProgramsInPath&) = delete;
  ProgramsInPath& operator=(const ProgramsInPath&) = delete;

  // Writes program name with the shell script body; its full path.
  std::string Add(const std::string& name, const std::string& body) {
    const auto file = bin_ / name;
    WriteBytes(file, "#!/bin/sh\n" + body + "\n");
    chmod(file.c_str(), 0755);
    return file.string();
  }
  // PATH holds the stand-ins alone: the system's programs are not found either.
  void Alone() { setenv("PATH", bin_.c_str(), 1); }
  const std::filesystem::path& folder() const { return bin_; }

 private:
  std::filesystem::path bin_;
  std::string old_;
};

}  // namespace kv40::test
