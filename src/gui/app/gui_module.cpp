// Entry points of the GUI module, loaded at run time by an interactive start.
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

#include "app/file_commands.h"
#include "app/gui_loader.h"
#include "app/startup.h"
#include "gui/app/main_window.h"
#include "gui/app/program_icon.h"
#include "gui/app/qt_desktop.h"
#include "gui/app/qt_ui.h"
#include "gui/app/quit_after_paint.h"
#include "gui/report/text_window.h"

namespace kv40::app {
namespace {

// KV40_QUIT_AFTER_PAINT=1 ends the program right after the main window's first paint: a
// measured start (the time is printed to standard error).
bool QuitAfterPaintRequested() {
  const char* v = std::getenv("KV40_QUIT_AFTER_PAINT");
  return v != nullptr && std::string(v) == "1";
}

// Reads the system's fonts on a second core while this thread builds the main window: the
// font database is the largest part of a start, and the window needs it only when it first
// measures a text (the database's functions are thread-safe and wait for each other).
class FontDatabaseWarmUp {
 public:
  FontDatabaseWarmUp() {
    try {
      thread_ = std::thread([] { QFontDatabase::families(); });
    } catch (const std::system_error&) {
      // no thread to spare: the window reads the fonts itself
    }
  }
  ~FontDatabaseWarmUp() {
    if (thread_.joinable()) thread_.join();
  }
  FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
  FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace
}  // namespace kv40::app

extern "C" int kv40_gui_abi() {
  return kv40::app::kGuiAbiVersion;
}

extern "C" int kv40_gui_run(kv40::app::Program* program, int argc, char** argv) {
  using namespace kv40;
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  const app::FontDatabaseWarmUp fonts;
  QApplication::setApplicationName(model::kProgramShortName);
  QApplication::setDesktopFileName("kv40");
  QApplication::setWindowIcon(app::ProgramIcon());
  app::Program& p = *program;
  app::QtUi ui(p);
  app::QtDesktop desktop(p);
  model::Ui* previousUi = p.ui;
  model::Desktop* previousDesktop = p.desktop;
  p.ui = &ui;
  p.desktop = &desktop;

  app::ScreenSize screen;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    screen = {s->size().width(), s->size().height()};
  }
  const app::CommandLine cl = app::ParseCommandLine(p.args);
  int code = 0;
  if (auto end = app::RunStartUp(p, cl, screen)) {
    code = *end;
  } else {
    const int languageAtStart = p.config.language;
    app::Thh window(p, ui);
    app::QuitAfterFirstPaint quit(clock, "KV40");
    if (app::QuitAfterPaintRequested()) window.ClientArea()->installEventFilter(&quit);
    window.show();
    window.FormShowStart();
    code = QApplication::exec();
    app::ProgramEnd(p, languageAtStart);
  }
  p.ui = previousUi;
  p.desktop = previousDesktop;
  return code;
}
