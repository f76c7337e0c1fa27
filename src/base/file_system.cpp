// The system's file calls, and the one place a test can put others instead.
#include "base/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kv40::base {
namespace {

FileSystem& SystemFiles() {
  // Created on first use and kept for the whole run.
  static FileSystem system;
  return system;
}

// Null means the system calls are used; ScopedFileSystem sets it and puts back the one before.
FileSystem* current = nullptr;

int Result(int r) {
  // Turns the 0 / -1 result of a system call into 0 or the errno, which must be read right after
  // that call.
  return r == 0 ? 0 : errno;
}

}  // namespace

int FileSystem::Open(const std::string& path, int flags, mode_t mode) {
  const int fd = ::open(path.c_str(), flags, mode);
  // Minus the errno, so the sign alone tells a descriptor from a failure.
  return fd >= 0 ? fd : -errno;
}

int FileSystem::MakeUnique(std::string& pattern, int suffixLength) {
  // O_CLOEXEC keeps the new descriptor from being inherited by programs the process starts.
  const int fd = ::mkostemps(pattern.data(), suffixLength, O_CLOEXEC);
  return fd >= 0 ? fd : -errno;
}

int FileSystem::Stat(const std::string& path, struct stat& st) {
  return Result(::stat(path.c_str(), &st));
}

int FileSystem::LinkStat(const std::string& path, struct stat& st) {
  return Result(::lstat(path.c_str(), &st));
}

int FileSystem::Writable(const std::string& path) {
  // AT_EACCESS checks with the effective user and group ids rather than the real ones.
  return Result(::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS));
}

int FileSystem::Write(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // A write interrupted by a signal is retried; a short write continues from where it stopped,
      // and any other error returns at once with the bytes before it already written.
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int FileSystem::Sync(int fd) {
  return Result(::fsync(fd));
}

int FileSystem::Close(int fd) {
  return Result(::close(fd));
}

int FileSystem::ChangeMode(int fd, mode_t mode) {
  return Result(::fchmod(fd, mode));
}

int FileSystem::Rename(const std::string& from, const std::string& to) {
  // Result reads errno when std::rename returns nonzero.
  return Result(std::rename(from.c_str(), to.c_str()));
}

int FileSystem::Remove(const std::string& path) {
  return Result(::unlink(path.c_str()));
}

FileSystem& Files() {
  return current != nullptr ? *current : SystemFiles();
}

// The file system in place before is kept so that scopes nest; they must end in reverse order of
// their creation.
ScopedFileSystem::ScopedFileSystem(FileSystem& fs) : previous_(current) {
  current = &fs;
}

ScopedFileSystem::~ScopedFileSystem() {
  current = previous_;
}

}  // namespace kv40::base
