// Entry points of the GUI module, loaded at run time by an interactive start.
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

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

// The start's work for the second core. It reads the system's fonts while this thread reads
// the settings, the tables and the input file, and draws the start picture: the font database
// is the largest part of a start (its functions are thread-safe and wait for each other).
// Then it replays the start picture while this thread builds the window, so that the first
// paint finds the picture done. Without a thread to spare, this thread does it all itself.
class SecondCore {
 public:
  SecondCore() {
    try {
      thread_ = std::thread([this, drawing = drawing_.get_future()]() mutable {
        QFontDatabase::families();
        std::shared_ptr<cad::PreparedReplay> done = drawing.get();
        try {
          if (done != nullptr) cad::FinishReplayAhead(*done);
        } catch (const std::exception&) {
          done = nullptr;  // the window replays for itself
        }
        picture_.set_value(std::move(done));
      });
    } catch (const std::system_error&) {
      // no thread to spare
    }
  }
  ~SecondCore() {
    if (!thread_.joinable()) return;
    if (!handedOver_) drawing_.set_value(nullptr);
    thread_.join();
  }
  SecondCore(const SecondCore&) = delete;
  SecondCore& operator=(const SecondCore&) = delete;

  // The start picture replayed from the graphic state g as it stands (when that can be done
  // ahead); an invalid future without a thread. Once only. What needs no font is drawn here:
  // this thread will wait for the fonts anyway.
  cad::PreparedPicture ReplayAhead(const cad::GraphicState& g) {
    if (!thread_.joinable() || handedOver_) return {};
    handedOver_ = true;
    drawing_.set_value(cad::StartReplayAhead(g));
    return picture_.get_future();
  }

 private:
  std::promise<std::shared_ptr<cad::PreparedReplay>> drawing_;
  std::promise<std::shared_ptr<cad::PreparedReplay>> picture_;
  bool handedOver_ = false;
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
  app::SecondCore secondCore;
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
    app::DrawStartPicture(p);
    cad::PreparedPicture picture = secondCore.ReplayAhead(p.graphic);
    app::Thh window(p, ui);
    window.UseFirstPicture(std::move(picture));
    app::QuitAfterFirstPaint quit(clock, "KV40");
    if (app::QuitAfterPaintRequested()) window.ClientArea()->installEventFilter(&quit);
    window.show();
    code = QApplication::exec();
    app::ProgramEnd(p, languageAtStart);
  }
  p.ui = previousUi;
  p.desktop = previousDesktop;
  return code;
}
