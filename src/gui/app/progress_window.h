// The progress window of a long job: shown once the job has run half a second, with
// "Abbrechen".
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <string>

namespace kv40::app {

class ProgressWindow {
 public:
  ProgressWindow(const std::string& caption, QWidget* parent);
  ~ProgressWindow();
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;
  // Shows percent (0..100) and lets the window's events run; false once the user cancelled.
  bool Step(int percent);

 private:
  QPointer<QProgressDialog> dialog_;
};

}  // namespace kv40::app
