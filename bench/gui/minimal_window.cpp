// The yardstick of the program's start: a minimal Qt main window with a menu bar, built the
// way the program builds its own (application, window, show), ended after its first paint. It
// prints the time from the application's creation to that paint as the program does with
// KV40_QUIT_AFTER_PAINT=1; bench/gui_start.sh compares the two.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

namespace {

class QuitAfterFirstPaint final : public QObject {
 public:
  explicit QuitAfterFirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, [this] {
        std::fprintf(stderr, "erstes Bild nach %lld ms\n",
                     static_cast<long long>(clock_.elapsed()));
        QApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  QuitAfterFirstPaint quit(clock);
  app.installEventFilter(&quit);
  QMainWindow window;
  window.menuBar()->addMenu("Datei")->addAction("Beenden");
  window.resize(1000, 650);
  window.show();
  return app.exec();
}
