// The yardstick of the program's start: a minimal Qt main window with a menu bar, built the
// way the program builds its own (application, window, show), ended after its first paint. It
// prints the time from the application's creation to that paint as the program does with
// KV40_QUIT_AFTER_PAINT=1; bench/gui_start.sh compares the two.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>

#include "gui/app/quit_after_paint.h"

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  kv40::app::QuitAfterFirstPaint quit(clock, "minimal_window");
  app.installEventFilter(&quit);
  QMainWindow window;
  window.menuBar()->addMenu("Datei")->addAction("Beenden");
  window.resize(1000, 650);
  window.show();
  return app.exec();
}
