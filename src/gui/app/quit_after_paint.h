// A measured start: ends the application right after the first paint of the object it
// filters and prints "<who>: erstes Bild nach N ms" (the time on the clock) to standard error.
// The program uses it with KV40_QUIT_AFTER_PAINT=1, the start benchmark's minimal window too.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <string>
#include <utility>

namespace kv40::app {

class QuitAfterFirstPaint final : public QObject {
 public:
  QuitAfterFirstPaint(const QElapsedTimer& clock, std::string who)
      : clock_(clock), who_(std::move(who)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [this] {
        // tenths of a millisecond: starts differ by less than a millisecond
        const long long tenths = (clock_.nsecsElapsed() + 50'000) / 100'000;
        std::fprintf(stderr, "%s: erstes Bild nach %lld.%lld ms\n", who_.c_str(), tenths / 10,
                     tenths % 10);
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  std::string who_;
  bool done_ = false;
};

}  // namespace kv40::app
