// The temporary file of a safe write that is not renamed yet: removed when SIGTERM, SIGINT or
// SIGHUP ends the process in the middle of the write.
#pragma once

#include <signal.h>

namespace kv40::base {

// Installs the handlers for SIGTERM, SIGINT and SIGHUP (a signal the process was started
// with as ignored stays ignored). The handler removes the pending file, then the signal ends
// the process as it would have without the handler (the usual signal status).
void RemovePendingFileOnSignals();

// Marks path as the pending temporary file for the guard's lifetime. The signals are held
// back while the mark is set or cleared, so that a file is never left unmarked. One at a
// time: the program writes its files one after another.
class PendingFile {
 public:
  explicit PendingFile(const char* path);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
};

// Holds back SIGTERM, SIGINT and SIGHUP for the guard's lifetime (a pending one arrives at its
// end).
class HoldSignals {
 public:
  HoldSignals();
  ~HoldSignals();
  HoldSignals(const HoldSignals&) = delete;
  HoldSignals& operator=(const HoldSignals&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace kv40::base
