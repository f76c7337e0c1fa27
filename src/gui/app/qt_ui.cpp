// Qt dialogs behind the Ui seam: choice lists, entries, boxes, text screen, file choosers.
#include "gui/app/qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "app/program.h"
#include "gui/model/choice_dialogs.h"
#include "gui/report/thelperr.h"

namespace kv40::app {
namespace {

// Turns each request of the Ui seam into a Qt dialog modal on parent_. Choice, yes/no and text
// entries go to the model's dialog runners with the program and the help context. Yes/no/cancel
// and message boxes are plain QMessageBoxes, and files and folders go through QFileDialog,
// answering nullopt when the user closes without a selection. QtFileFilter converts the program's
// filter strings for the file choosers. Each dialog takes the parent_ current at its call, so
// SetParent may change it between calls, and the object names let tests find the dialogs.
QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Open mode accepts only an existing file, save mode any name; the answer is the first selected
// path.
std::optional<std::string> RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                         const std::string& filter, const std::string& startDir) {
  QFileDialog dlg(parent);
  dlg.setObjectName(mode == QFileDialog::AcceptOpen ? "OpenDialog" : "SaveDialog");
  dlg.setAcceptMode(mode);
  dlg.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
  // The program asks its own overwrite question.
  dlg.setOption(QFileDialog::DontConfirmOverwrite);
  // An empty startDir leaves Qt's default directory, and an empty filter leaves the dialog without
  // a name filter.
  if (!startDir.empty()) dlg.setDirectory(Q(startDir));
  if (!filter.empty()) dlg.setNameFilter(QtFileFilter(filter));
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return dlg.selectedFiles().first().toStdString();
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  if (parts.size() < 2) return Q(filter);
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  return filters.join(";;");
}

std::optional<int> QtUi::Choose(const std::string& prompt, const std::vector<std::string>& items,
                                int preselect, int helpContext) {
  return model::gui::RunChoiceDialog(p_, parent_, prompt, items, preselect, helpContext);
}

std::optional<bool> QtUi::YesNo(const std::string& prompt, bool preset, int helpContext) {
  return model::gui::RunYesNoDialog(p_, parent_, prompt, preset, helpContext);
}

std::optional<std::string> QtUi::EnterText(const std::string& prompt, int maxLength,
                                           const std::string& preset, int helpContext) {
  return model::gui::RunTextDialog(p_, parent_, prompt, maxLength, preset, helpContext);
}

// Enter answers Yes. Esc, closing the box and any result other than Yes or No answer Cancel.
model::Answer QtUi::YesNoCancel(const std::string& caption, const std::string& text) {
  QMessageBox box(QMessageBox::Question, Q(caption), Q(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setObjectName("YesNoCancelBox");
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int b = box.exec();
  if (b == QMessageBox::Yes) return model::Answer::Yes;
  if (b == QMessageBox::No) return model::Answer::No;
  return model::Answer::Cancel;
}

void QtUi::MessageBox(model::BoxKind kind, const std::string& caption, const std::string& text) {
  // Error shows the critical icon, Plain shows none, and every other kind shows the information
  // icon.
  const QMessageBox::Icon icon = kind == model::BoxKind::Error   ? QMessageBox::Critical
                                 : kind == model::BoxKind::Plain ? QMessageBox::NoIcon
                                                                 : QMessageBox::Information;
  QMessageBox box(icon, Q(caption), Q(text), QMessageBox::Ok, parent_);
  box.setObjectName("MessageBox");
  box.exec();
}

void QtUi::TextScreen(const std::string& caption, const std::vector<std::string>& lines) {
  model::gui::RunTextScreen(p_, parent_, caption, lines);
}

std::optional<std::string> QtUi::OpenFile(const std::string& filter, const std::string& startDir) {
  return RunFileDialog(parent_, QFileDialog::AcceptOpen, filter, startDir);
}

std::optional<std::string> QtUi::SaveFile(const std::string& filter, const std::string& startDir) {
  return RunFileDialog(parent_, QFileDialog::AcceptSave, filter, startDir);
}

std::optional<std::string> QtUi::ChooseFolder(const std::string& caption,
                                              const std::string& startDir) {
  // Unlike the file choosers, startDir is passed on as it is, even when empty.
  QFileDialog dlg(parent_, Q(caption), Q(startDir));
  dlg.setObjectName("FolderDialog");
  dlg.setFileMode(QFileDialog::Directory);
  dlg.setOption(QFileDialog::ShowDirsOnly);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return dlg.selectedFiles().first().toStdString();
}

// The help context is not used; the answer is whatever the error help dialog returns.
model::MessageHelpEdit QtUi::MessageHelp(const std::string& message, const std::string& cause,
                                         const std::string& remedy, int /*helpContext*/) {
  return report::gui::RunThelperr(p_, parent_, message, cause, remedy);
}

void QtUi::Beep() {
  QApplication::beep();
}

}  // namespace kv40::app
