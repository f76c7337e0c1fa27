// A file system that fails one kind of call on purpose, with a chosen errno, and passes every
// other call to the system:
//
//   test::FailingFiles files(test::FileCall::Write, ENOSPC);  // in place while it lives
//   EXPECT_EQ(base::WriteFileAtomically(path, "x"), ENOSPC);
#pragma once

#include <string>
#include <string_view>

#include "base/file_system.h"

namespace kv40::test {

enum class FileCall {
  Open,
  MakeUnique,
  Stat,
  LinkStat,
  Writable,
  Write,
  Sync,
  Close,
  ChangeMode,
  Rename,
  Remove
};

class FailingFiles final : public base::FileSystem {
 public:
  // Fails every call of kind `call` from its `after`+1-th on.
  FailingFiles(FileCall call, int error, int after = 0)
      : call_(call), error_(error), after_(after), scope_(*this) {}

  int Open(const std::string& path, int flags, mode_t mode) override {
    return Fails(FileCall::Open) ? -error_ : FileSystem::Open(path, flags, mode);
  }
  int MakeUnique(std::string& pattern, int suffixLength) override {
    return Fails(FileCall::MakeUnique) ? -error_ : FileSystem::MakeUnique(pattern, suffixLength);
  }
  int Stat(const std::string& path, struct stat& st) override {
    return Fails(FileCall::Stat) ? error_ : FileSystem::Stat(path, st);
  }
  int LinkStat(const std::string& path, struct stat& st) override {
    return Fails(FileCall::LinkStat) ? error_ : FileSystem::LinkStat(path, st);
  }
  int Writable(const std::string& path) override {
    return Fails(FileCall::Writable) ? error_ : FileSystem::Writable(path);
  }
  int Write(int fd, std::string_view bytes) override {
    return Fails(FileCall::Write) ? error_ : FileSystem::Write(fd, bytes);
  }
  int Sync(int fd) override { return Fails(FileCall::Sync) ? error_ : FileSystem::Sync(fd); }
  // A failed close still closes: the descriptor is gone either way, as with the system's.
  int Close(int fd) override {
    const int closed = FileSystem::Close(fd);
    return Fails(FileCall::Close) ? error_ : closed;
  }
  int ChangeMode(int fd, mode_t mode) override {
    return Fails(FileCall::ChangeMode) ? error_ : FileSystem::ChangeMode(fd, mode);
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails(FileCall::Rename) ? error_ : FileSystem::Rename(from, to);
  }
  int Remove(const std::string& path) override {
    return Fails(FileCall::Remove) ? error_ : FileSystem::Remove(path);
  }

  int failed() const { return failed_; }  // how many calls were failed

 private:
  bool Fails(FileCall call) {
    if (call != call_ || seen_++ < after_) return false;
    ++failed_;
    return true;
  }

  FileCall call_;
  int error_;
  int after_;
  int seen_ = 0;
  int failed_ = 0;
  base::ScopedFileSystem scope_;
};

}  // namespace kv40::test
