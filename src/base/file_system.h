// The file-system calls behind the files the program writes, behind one seam: a test puts a
// file system of its own in place (ScopedFileSystem) and fails any call on purpose, without
// changing the user or filling a disk. Every call gives 0 (or a descriptor) on success and the
// errno on failure, never -1 with errno aside.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace kv40::base {

// The system's calls; a test derives from it and overrides the call it means to fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // A descriptor (>= 0), or minus the errno.
  virtual int Open(const std::string& path, int flags, mode_t mode);
  // A new file of a unique name, made from pattern by replacing the six "X" that stand before
  // its last suffixLength characters; pattern then names it. A descriptor, or minus the errno.
  virtual int MakeUnique(std::string& pattern, int suffixLength);
  virtual int Stat(const std::string& path, struct stat& st);
  // Stat of a symbolic link itself, not of the file it names.
  virtual int LinkStat(const std::string& path, struct stat& st);
  // 0 when this user may write the file path names (through a link: its target).
  virtual int Writable(const std::string& path);
  // All of bytes, however many calls that takes.
  virtual int Write(int fd, std::string_view bytes);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int ChangeMode(int fd, mode_t mode);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Remove(const std::string& path);
};

// The file system the writers use: the system's, unless a test has put another in place.
FileSystem& Files();

// Puts fs in place of the current file system for its own lifetime (tests).
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fs);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};

}  // namespace kv40::base
