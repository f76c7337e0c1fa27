// The Desktop seam on a Qt desktop: the text window, the print dialog, the clipboard, the
// wait cursor and detached programs.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "app/program.h"
#include "model/desktop.h"

class QTimer;
class QWidget;

namespace kv40::report::gui {
class TextWindow;
}

namespace kv40::model {
class WatchedProcess;
}

namespace kv40::app {

class QtDesktop final : public model::Desktop {
 public:
  // Without a parent the program's main window is the parent of the text window and the
  // print dialog.
  explicit QtDesktop(Program& p, QWidget* parent = nullptr);
  ~QtDesktop() override;
  void SetParent(QWidget* parent) { parent_ = parent; }

  // The program is watched from the event loop until it ends; a failure shows when it comes.
  bool StartWatched(const std::vector<std::string>& argv, const std::string& dir,
                    model::FailureHandler failed) override;
  bool HasDefaultProgram(const std::string& mimeType) override;
  // The print dialog, then the printout; false when cancelled or nothing was printed.
  bool PrintTextFile(const std::string& path) override;
  // Opens the text window on the file, or shows it again in the window already open.
  void ShowTextWindow(const std::string& path) override;
  void CloseTextWindow() override;
  void SetClipboardText(const std::string& text) override;
  void SetWaitCursor(bool on) override;
  void ProcessEvents() override;

  // The text window while it is open (for tests).
  report::gui::TextWindow* textWindow() const { return textWindow_; }
  // Programs started and still watched (for tests).
  std::size_t watching() const { return watched_.size(); }

 private:
  struct Watched;
  QWidget* Parent() const;
  void LookAtPrograms();

  Program& p_;
  QWidget* parent_;
  QPointer<report::gui::TextWindow> textWindow_;
  bool waitCursor_ = false;
  std::vector<std::unique_ptr<Watched>> watched_;
  QTimer* watchTimer_ = nullptr;
};

}  // namespace kv40::app
