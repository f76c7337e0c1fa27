// The text window TForm_showtextfile: a report text file read-only on the screen, with
// export to the text program, printing, select all and copy.
#pragma once

#include <string>

#include <QMainWindow>

#include "app/program.h"
#include "model/config.h"

class QPlainTextEdit;

namespace kv40::report::gui {

class TextWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Takes position and size from the configuration when width and height are positive, at
  // least as wide as a report line, inside the screen's available geometry. Esc closes it.
  TextWindow(app::Program& p, QWidget* parent = nullptr);
  // Loads path into the memo (or says that it is missing) with the report font and caption.
  void ShowFile(const std::string& path);

  void mi_dateiExportNotepadClick();
  void mi_DateiDruckenClick();
  void mi_dateiBeendenClick();
  void mi_EditMarkAllClick();
  void mi_EditCopyClick();

 protected:
  // Keeps position and size in the configuration when the user changed them.
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QSize OpeningSize() const;

  app::Program& p_;
  QPlainTextEdit* memo_ = nullptr;
  std::string path_;
  model::TextWindowRect opened_;  // where it opened
};

}  // namespace kv40::report::gui
