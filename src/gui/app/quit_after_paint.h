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

namespace kv40::app {

class QuitAfterFirstPaint final : public QObject {
 public:
  QuitAfterFirstPaint(const QElapsedTimer& clock, std::string who)
      : clock_(clock), who_(std::move(who)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [this] {
        const std::string text =
            who_ + ": erstes Bild nach " + std::to_string(clock_.elapsed()) + " ms\n";
        std::fputs(text.c_str(), stderr);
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
