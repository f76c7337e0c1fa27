// A modal progress dialog that appears only once the job has run half a second.
#include "gui/app/progress_window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>

#include "model/session.h"

namespace kv40::app {

ProgressWindow::ProgressWindow(const std::string& caption, QWidget* parent) {
  dialog_ = new QProgressDialog(QString::fromStdString(caption), "Abbrechen", 0, 100, parent);
  dialog_->setObjectName("ProgressWindow");
  dialog_->setWindowTitle(model::kProgramTitle);
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  // the dialog's own timer shows it after this time, also while the share done stands still
  dialog_->setMinimumDuration(500);
  dialog_->setValue(0);
}

ProgressWindow::~ProgressWindow() {
  delete dialog_.data();
}

bool ProgressWindow::Step(int percent) {
  if (dialog_ == nullptr) return false;
  const int value = std::clamp(percent, 0, 99);
  if (value != dialog_->value()) dialog_->setValue(value);
  // until the window shows (and, being modal, keeps the main window's menus away), the user's
  // clicks wait: a command must not start again while this one works
  QCoreApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents
                                                       : QEventLoop::ExcludeUserInputEvents);
  return !dialog_->wasCanceled();
}

}  // namespace kv40::app
