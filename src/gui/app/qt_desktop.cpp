// Desktop services through Qt: watched programs, the text window, printing, the clipboard,
// the override cursor.
#include "gui/app/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <vector>

#include "gui/base/dialog_helpers.h"
#include "gui/report/text_printing.h"
#include "gui/report/text_window.h"
#include "model/process_desktop.h"

namespace kv40::app {
namespace {

constexpr int kWatchIntervalMs = 100;

}  // namespace

struct QtDesktop::Watched {
  std::unique_ptr<model::WatchedProcess> process;
  model::FailureHandler failed;
};

QtDesktop::QtDesktop(Program& p, QWidget* parent) : p_(p), parent_(parent) {}

QtDesktop::~QtDesktop() {
  SetWaitCursor(false);
  delete watchTimer_;  // programs still running go on unwatched
  delete textWindow_.data();
}

bool QtDesktop::StartWatched(const std::vector<std::string>& argv, const std::string& dir,
                             model::FailureHandler failed) {
  auto process = std::make_unique<model::WatchedProcess>(argv, dir);
  if (process->Poll() == model::WatchedProcess::State::Failed) {
    const model::ProgramFailure f = process->Failure();
    if (!f.started) {
      if (failed) failed(f);
      return false;
    }
  }
  watched_.push_back(std::make_unique<Watched>(Watched{std::move(process), std::move(failed)}));
  if (watchTimer_ == nullptr) {
    watchTimer_ = new QTimer;
    watchTimer_->setInterval(kWatchIntervalMs);
    QObject::connect(watchTimer_, &QTimer::timeout, [this] { LookAtPrograms(); });
  }
  watchTimer_->start();
  return true;
}

// A program that has ended leaves the list before its failure is shown: the message box
// runs the event loop, in which this look comes again.
void QtDesktop::LookAtPrograms() {
  for (std::size_t i = 0; i < watched_.size();) {
    const model::WatchedProcess::State state = watched_[i]->process->Poll();
    if (state == model::WatchedProcess::State::Running) {
      ++i;
      continue;
    }
    std::unique_ptr<Watched> ended = std::move(watched_[i]);
    watched_.erase(watched_.begin() + static_cast<std::ptrdiff_t>(i));
    if (watched_.empty()) watchTimer_->stop();
    if (state == model::WatchedProcess::State::Failed && ended->failed) {
      ended->failed(ended->process->Failure());
    }
  }
}

bool QtDesktop::HasDefaultProgram(const std::string& mimeType) {
  return model::DesktopHasDefaultProgram(mimeType);
}

QWidget* QtDesktop::Parent() const {
  return parent_ != nullptr ? parent_ : base::gui::MainWindowOf(nullptr);
}

bool QtDesktop::PrintTextFile(const std::string& path) {
  return report::gui::PrintTextFile(p_, path, Parent());
}

void QtDesktop::ShowTextWindow(const std::string& path) {
  if (textWindow_ == nullptr) {
    // a window of its own beside the main window, closed together with it
    textWindow_ = new report::gui::TextWindow(p_, Parent());
    textWindow_->setAttribute(Qt::WA_DeleteOnClose);
  }
  textWindow_->ShowFile(path);
  textWindow_->show();
  textWindow_->raise();
  textWindow_->activateWindow();
}

void QtDesktop::CloseTextWindow() {
  if (textWindow_ != nullptr) textWindow_->close();  // deletes itself
}

void QtDesktop::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtDesktop::SetWaitCursor(bool on) {
  if (on == waitCursor_) return;
  waitCursor_ = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtDesktop::ProcessEvents() {
  QCoreApplication::processEvents();
}

}  // namespace kv40::app
