// Removing the pending temporary file of a safe write when a signal ends the process.
#include "base/pending_file.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "base/check.h"

namespace kv40::base {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr std::size_t kMaxPath = 4096;

// Written only with the signals held back; read by the handler.
char gPending[kMaxPath];
volatile std::sig_atomic_t gHasPending = 0;

// Only async-signal-safe calls: unlink, sigaction (through signal's reset) and raise.
void OnSignal(int sig) {
  if (gHasPending != 0) ::unlink(gPending);
  gHasPending = 0;
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  ::raise(sig);  // delivered when the handler returns: the process ends by this signal
}

sigset_t Held() {
  sigset_t set;
  sigemptyset(&set);
  for (const int sig : kSignals)
    sigaddset(&set, sig);
  return set;
}

}  // namespace

void RemovePendingFileOnSignals() {
  for (const int sig : kSignals) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sa.sa_mask = Held();  // one handler at a time
    ::sigaction(sig, &sa, nullptr);
  }
}

HoldSignals::HoldSignals() {
  const sigset_t held = Held();
  ::pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

HoldSignals::~HoldSignals() {
  ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
}

PendingFile::PendingFile(const char* path) {
  const std::size_t n = std::strlen(path);
  if (n >= kMaxPath) return;  // the system takes no such path anyway
  HoldSignals hold;
  KV40_CHECK(gHasPending == 0);
  std::memcpy(gPending, path, n + 1);
  gHasPending = 1;
}

PendingFile::~PendingFile() {
  HoldSignals hold;
  gHasPending = 0;
}

}  // namespace kv40::base
