// The building blocks of the configuration dialog's pages.
#include "gui/config/config_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/format.h"
#include "gui/base/dialog_helpers.h"
#include "help/show_help.h"

namespace kv40::config::gui {

int RadioGroup::ItemIndex() const {
  // Returns the index of the first checked button, or -1 when none is checked.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

void RadioGroup::SetItemIndex(int i) const {
  // An out-of-range index, such as -1 from a stored 0 with offset 1, checks the first button
  // instead.
  if (i < 0 || i >= static_cast<int>(items.size())) i = 0;
  items[static_cast<std::size_t>(i)]->setChecked(true);
}

ConfigPage::ConfigPage(app::Program& p, const ScreenInfo& screen, const char* name, QWidget* parent)
    : QWidget(parent), p_(p), screen_(screen), grid_(new QGridLayout(this)) {
  setObjectName(name);
}

void ConfigPage::Show(const model::Config& c) const {
  // Show functions run in the order Bind added them, which is the order the controls were built.
  for (const auto& show : shows_)
    show(c);
}

void ConfigPage::Take(model::Config& c) const {
  for (const auto& take : takes_)
    take(c);
}

void ConfigPage::Bind(ShowFn show, TakeFn take) {
  // Show and take functions are added as a pair, so the two lists stay the same length and index i
  // of each belongs to the same control.
  shows_.push_back(std::move(show));
  takes_.push_back(std::move(take));
}

// Puts the label in column 0 and the edit in column 1 of a new row; the help tooltip depends on
// helpLevel in p_.config when the page is built, not on the value shown.
QLineEdit* ConfigPage::AddEdit(const QString& label, const char* name, int hint) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  auto* text = new QLabel(label, this);
  text->setBuddy(edit);
  grid_->addWidget(text, row_, 0);
  grid_->addWidget(edit, row_, 1);
  if (hint != 0 && p_.config.helpLevel != 0) {
    const QString tip = QString::fromStdString(help::HelpText(p_, hint));
    edit->setToolTip(tip);
    text->setToolTip(tip);
  }
  ++row_;
  return edit;
}

// A bound edit for an Extended field; with zeroBecomes 1, the text "0" is stored as 1, while
// zeroBecomes 0 stores 0 as typed.
QLineEdit* ConfigPage::AddRealEdit(const QString& label, const char* name,
                                   Extended model::Config::*field, Extended zeroBecomes) {
  QLineEdit* edit = AddEdit(label, name);
  Bind([this, edit, field](const model::Config& c) { edit->setText(Number(c.*field)); },
       [this, edit, field, zeroBecomes](model::Config& c) {
         const Extended v = ParseText(edit);
         c.*field = v == 0 && zeroBecomes != 0 ? zeroBecomes : v;
       });
  return edit;
}

QLineEdit* ConfigPage::AddIntEdit(const QString& label, const char* name,
                                  int model::Config::*field) {
  QLineEdit* edit = AddEdit(label, name);
  Bind([edit, field](const model::Config& c) { edit->setText(QString::number(c.*field)); },
       [edit, field](model::Config& c) {
         // The trimmed text is parsed by ParseInt and narrowed to int.
         c.*field = static_cast<int>(base::ParseInt(edit->text().trimmed().toStdString()));
       });
  return edit;
}

// Builds a spin box limited to min..max on a new row but binds nothing; the caller binds the
// value.
QSpinBox* ConfigPage::AddSpin(const QString& label, const char* name, int min, int max) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(name);
  spin->setRange(min, max);
  auto* text = new QLabel(label, this);
  text->setBuddy(spin);
  grid_->addWidget(text, row_, 0);
  grid_->addWidget(spin, row_, 1);
  ++row_;
  return spin;
}

QCheckBox* ConfigPage::AddCheck(const QString& caption, const char* name,
                                bool model::Config::*field) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(name);
  // The check box spans columns 0 and 1 of its own row.
  grid_->addWidget(box, row_++, 0, 1, 2);
  // With a null field the box is only placed, and the caller binds it itself.
  if (field != nullptr) {
    Bind([box, field](const model::Config& c) { box->setChecked(c.*field); },
         [box, field](model::Config& c) { c.*field = box->isChecked(); });
  }
  return box;
}

// Builds a group box with one radio button per item, named name_0, name_1 and so on, spanning
// three columns; the returned RadioGroup holds pointers, so copies captured in lambdas act on the
// same buttons.
RadioGroup ConfigPage::AddRadios(const QString& caption, const char* name,
                                 std::initializer_list<const char*> items) {
  RadioGroup g;
  g.box = new QGroupBox(caption, this);
  g.box->setObjectName(name);
  auto* layout = new QVBoxLayout(g.box);
  int i = 0;
  for (const char* item : items) {
    auto* b = new QRadioButton(QString::fromUtf8(item), g.box);
    b->setObjectName(QString(name) + "_" + QString::number(i++));
    layout->addWidget(b);
    g.items.push_back(b);
  }
  grid_->addWidget(g.box, row_++, 0, 1, 3);
  return g;
}

QPushButton* ConfigPage::AddRowButton(const char* name, const QString& caption,
                                      std::function<void()> fn) {
  QPushButton* b = base::gui::NamedButton(this, name, caption);
  // The button is kept narrow: the width of its caption plus 24 pixels.
  b->setMaximumWidth(b->fontMetrics().horizontalAdvance(caption) + 24);
  connect(b, &QPushButton::clicked, this, std::move(fn));
  int column = 2;
  // The button joins the row just added, in the first free column from 2 onwards, so a second row
  // button on the same row lands in column 3.
  while (grid_->itemAtPosition(row_ - 1, column) != nullptr)
    ++column;
  grid_->addWidget(b, row_ - 1, column);
  return b;
}

QPushButton* ConfigPage::AddButton(const char* name, const QString& caption,
                                   std::function<void()> fn) {
  QPushButton* b = base::gui::NamedButton(this, name, caption);
  connect(b, &QPushButton::clicked, this, std::move(fn));
  // The button gets a row of its own in column 0.
  grid_->addWidget(b, row_++, 0);
  return b;
}

void ConfigPage::AddWidget(QWidget* w) {
  // The widget spans four columns of its own row.
  grid_->addWidget(w, row_++, 0, 1, 4);
}

void ConfigPage::Finish() {
  // The stretch on the row after the last control keeps the rows at the top, and column 1 (the
  // edits) takes any spare width; this belongs after the last Add call.
  grid_->setRowStretch(row_, 1);
  grid_->setColumnStretch(1, 1);
}

// Settings are shown with their full digits whatever the decimals of the reports are; only the
// decimal separator follows the configuration.
QString ConfigPage::Number(Extended v) const {
  base::NumberFormat nf;
  nf.decimalSeparator = p_.config.fmt.decimalSeparator;
  return QString::fromStdString(base::FormatSig(nf, v));
}

Extended ConfigPage::ParseText(const QLineEdit* edit) const {
  // Parses the trimmed edit text with ParseNumber.
  return base::ParseNumber(edit->text().trimmed().toStdString());
}

void ConfigPage::ChooseFolderInto(QLineEdit* edit, const QString& caption) {
  const auto folder = p_.GetUi().ChooseFolder(caption.toStdString(), edit->text().toStdString());
  // When the folder dialog is cancelled the edit keeps its text.
  if (folder) edit->setText(QString::fromStdString(*folder));
}

void ConfigPage::ChooseFileInto(QLineEdit* edit) {
  // The file dialog shows all files and starts from the edit's current text.
  const auto file = p_.GetUi().OpenFile("*", edit->text().toStdString());
  if (file) edit->setText(QString::fromStdString(*file));
}

}  // namespace kv40::config::gui
