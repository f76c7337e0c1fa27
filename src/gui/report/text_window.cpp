// The report text window: menu "&Datei" and "&Bearbeiten" around one read-only memo.
#include "gui/report/text_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>

#include "gui/base/dialog_helpers.h"
#include "gui/report/text_printing.h"
#include "model/dialogs.h"
#include "report/external_program.h"
#include "report/text_pages.h"

namespace kv40::report::gui {

TextWindow::TextWindow(app::Program& p, QWidget* parent) : QMainWindow(parent), p_(p) {
  setObjectName("TForm_showtextfile");
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setCentralWidget(memo_);

  auto add = [this](QMenu* menu, const char* name, const char* caption, void (TextWindow::*slot)(),
                    QKeySequence key = {}) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(name);
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
  };
  QMenu* file = menuBar()->addMenu("&Datei");
  add(file, "mi_dateiExportNotepad", "Export &Notepad", &TextWindow::mi_dateiExportNotepadClick);
  add(file, "mi_DateiDrucken", "&Drucken...", &TextWindow::mi_DateiDruckenClick,
      QKeySequence::Print);
  add(file, "mi_dateiBeenden", "&Beenden       ", &TextWindow::mi_dateiBeendenClick);
  QMenu* edit = menuBar()->addMenu("&Bearbeiten");
  add(edit, "mi_EditMarkAll", "Alles aus&wählen", &TextWindow::mi_EditMarkAllClick);
  add(edit, "mi_EditCopy", "&Kopieren", &TextWindow::mi_EditCopyClick);

  const auto& r = p_.config.textWindow;
  if (r.width > 0 && r.height > 0) move(r.left, r.top);
  resize(OpeningSize());
  base::gui::KeepOnScreen(this);
  opened_ = {pos().x(), pos().y(), width(), height()};
}

QSize TextWindow::OpeningSize() const {
  const auto& r = p_.config.textWindow;
  QSize size = r.width > 0 && r.height > 0 ? QSize(r.width, r.height) : QSize(700, 440);
  // A whole report line: its 72 characters after the indent of 7, in the report font, with
  // frame and scroll bar; the lines of a page scroll.
  const QFontMetrics metrics(ReportFont(p_.config));
  const int chrome = 2 * memo_->frameWidth() +
                     2 * static_cast<int>(memo_->document()->documentMargin()) +
                     memo_->verticalScrollBar()->sizeHint().width();
  return size.expandedTo(QSize(metrics.horizontalAdvance(QString(80, 'M')) + chrome, 150));
}

void TextWindow::ShowFile(const std::string& path) {
  path_ = path;
  memo_->setFont(ReportFont(p_.config));
  setWindowTitle(QString::fromStdString(std::string(model::kProgramShortName) + " - " + path));
  const auto lines = ReadReportText(path);
  if (!lines) {
    memo_->setPlainText(QString::fromStdString(path + " not found !"));
    return;
  }
  QString text;
  for (const std::string& line : *lines)
    text += QString::fromStdString(line) + '\n';
  memo_->setPlainText(text);
}

void TextWindow::mi_dateiExportNotepadClick() {
  report::StartExternalProgram(p_, p_.config.textProgram, path_);
}

void TextWindow::mi_DateiDruckenClick() {
  PrintTextFile(p_, path_, this);
}

void TextWindow::mi_dateiBeendenClick() {
  close();
}

void TextWindow::mi_EditMarkAllClick() {
  memo_->selectAll();
}

void TextWindow::mi_EditCopyClick() {
  memo_->copy();
}

void TextWindow::closeEvent(QCloseEvent* event) {
  // Where the user moved or sized it, it opens again (the same measures move() and resize()
  // take); a window left as it opened changes no setting.
  const model::TextWindowRect now{pos().x(), pos().y(), width(), height()};
  if (now != opened_) p_.config.textWindow = now;
  event->accept();
}

void TextWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes it, as it closes a dialog; the text passes it on
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace kv40::report::gui
