// The drawing-information dialog TForm_zeichInfo.
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/base/dialog_helpers.h"
#include "gui/docu/docu_dialogs.h"
#include "gui/model/input_dialog.h"

namespace kv40::docu::gui {
namespace {

using base::gui::NamedButton;

// Help number of the button row's help button.
constexpr int kDrawingInfoHelp = 3010;
constexpr int kTextColumns = 5;  // x, y, h, phi, text

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}
// Cell text, or an empty string when the cell has no item.
std::string S(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item != nullptr ? item->text().toStdString() : std::string();
}

// Cell editors that take no more characters than the field holds.
class LimitedDelegate final : public QStyledItemDelegate {
 public:
  LimitedDelegate(int maxLength, QObject* parent)
      : QStyledItemDelegate(parent), maxLength_(maxLength) {}
  // Only line-edit editors get the length limit. Any other editor the base delegate creates is
  // returned unchanged.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setMaxLength(maxLength_);
    return editor;
  }

 private:
  int maxLength_;
};

// Every cell gets an empty item up front, so Show, Taken and the today buttons can call item(r, c)
// without checking for null.
QTableWidget* Grid(QWidget* parent, const char* name, int rows, const QStringList& columns,
                   const QStringList& rowLabels) {
  auto* grid = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(columns);
  grid->setVerticalHeaderLabels(rowLabels);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < grid->columnCount(); ++c)
      grid->setItem(r, c, new QTableWidgetItem);
  }
  return grid;
}

// Two reference edits, a title block grid of dates and names with a "<" today button per row, and
// a grid of drawing texts. The constructor builds them and fills them through Show, and Taken
// reads them back into a copy of the form.
class TForm_zeichInfo final : public QDialog {
 public:
  TForm_zeichInfo(app::Program& p, const DrawingInfoForm& shown, QWidget* parent)
      : QDialog(parent), p_(p), form_(shown) {
    setObjectName("TForm_zeichInfo");
    setWindowTitle("Zeichnungsinfo");
    auto* refs = new QGridLayout;
    replaces_ = Edit(refs, 0, "Ersatz &für", "Edit_replaces");
    replacedBy_ = Edit(refs, 1, "Ersetzt &durch", "Edit_replacedBy");

    // the "<" buttons sit in the rows they fill
    title_ = Grid(this, "StringGrid_titleBlock", kTitleRows, {"Datum", "Name", ""},
                  {"Bearb.", "Gepr.", "Norm", Q(shown.releaseLabel)});
    // One delegate for the whole title grid, so both date and name cells are limited to
    // kInfoFieldLen characters.
    title_->setItemDelegate(new LimitedDelegate(model::kInfoFieldLen, title_));
    for (int r = 0; r < kTitleRows; ++r) {
      const QString name = QString("Button_today%1").arg(r + 1);
      // The caption shows the shown form's today text. Capturing r by value makes each button
      // write into column 0 of its own row only.
      auto* today = NamedButton(this, name.toUtf8().constData(), "< " + Q(shown.today));
      today->setAutoDefault(false);
      connect(today, &QPushButton::clicked, this,
              [this, r] { title_->item(r, 0)->setText(Q(form_.today)); });
      // Column 2 holds the button as a cell widget. Its item stays empty, and Taken reads only
      // columns 0 and 1.
      title_->setCellWidget(r, 2, today);
    }
    // Stretch is turned off so the fixed widths set below are kept.
    title_->horizontalHeader()->setStretchLastSection(false);
    title_->setColumnWidth(0, title_->fontMetrics().horizontalAdvance("00.00.00000") + 12);
    title_->setColumnWidth(1, title_->fontMetrics().horizontalAdvance(QString(16, 'x')));
    title_->resizeColumnToContents(2);
    title_->resizeRowsToContents();

    QStringList numbers;
    for (int r = 1; r <= model::kMaxDrawingTexts; ++r)
      numbers << QString::number(r);
    texts_ = Grid(this, "StringGrid_texts", model::kMaxDrawingTexts, {"x", "y", "h", "phi", "Text"},
                  numbers);
    // Only the text column is length-limited. The x, y, h and phi columns use the default editor.
    texts_->setItemDelegateForColumn(kTextColumns - 1,
                                     new LimitedDelegate(model::kDrawingTextLen, texts_));
    // With five columns, c runs 0 to 3, so every column but the text column gets the width of a
    // signed sample number plus 12 pixels.
    for (int c = 0; c + 1 < kTextColumns; ++c)
      texts_->setColumnWidth(c, texts_->fontMetrics().horizontalAdvance("-000.000") + 12);
    texts_->setColumnWidth(kTextColumns - 1,
                           texts_->fontMetrics().horizontalAdvance(QString(40, 'x')));

    auto* buttons = base::gui::FormButtonRow(this, p_, kDrawingInfoHelp, "&Hilfe");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(refs);
    layout->addWidget(title_);
    layout->addWidget(new QLabel("Texte auf der Zeichnung", this));
    layout->addWidget(texts_);
    layout->addLayout(buttons);
    // Show must run last, because it writes into the edits and grid items created above.
    Show(shown);
  }

  DrawingInfoForm Taken() const {
    DrawingInfoForm f = form_;
    f.replaces = replaces_->text().toStdString();
    f.replacedBy = replacedBy_->text().toStdString();
    for (int r = 0; r < kTitleRows; ++r) {
      f.dates[static_cast<std::size_t>(r)] = S(title_, r, 0);
      f.names[static_cast<std::size_t>(r)] = S(title_, r, 1);
    }
    for (int r = 0; r < model::kMaxDrawingTexts; ++r) {
      auto& row = f.texts[static_cast<std::size_t>(r)];
      // Cells are read in the same order Show writes them: x, y, h, phi, text.
      row = {S(texts_, r, 0), S(texts_, r, 1), S(texts_, r, 2), S(texts_, r, 3), S(texts_, r, 4)};
    }
    return f;
  }

  void accept() override {
    // an open cell editor hands its text to the grid before the values are taken
    for (QTableWidget* grid : {title_, texts_}) {
      if (QWidget* editor = grid->indexWidget(grid->currentIndex())) {
        // commitData is a protected slot of the view, so it is reached by name. The direct
        // connection runs it before QDialog::accept ends exec and Taken reads the cells; without
        // it, a cell still being edited when OK is pressed would lose its text.
        QMetaObject::invokeMethod(grid, "commitData", Qt::DirectConnection,
                                  Q_ARG(QWidget*, editor));
      }
    }
    QDialog::accept();
  }

 private:
  // The label is the edit's buddy, so the & shortcut in its caption, as in "Ersatz &für", moves
  // focus to the edit.
  QLineEdit* Edit(QGridLayout* grid, int row, const char* label, const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMaxLength(model::kReplaceLen);
    auto* text = new QLabel(label, this);
    text->setBuddy(edit);
    grid->addWidget(text, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
  }

  void Show(const DrawingInfoForm& f) {
    replaces_->setText(Q(f.replaces));
    replacedBy_->setText(Q(f.replacedBy));
    for (int r = 0; r < kTitleRows; ++r) {
      title_->item(r, 0)->setText(Q(f.dates[static_cast<std::size_t>(r)]));
      title_->item(r, 1)->setText(Q(f.names[static_cast<std::size_t>(r)]));
    }
    for (int r = 0; r < model::kMaxDrawingTexts; ++r) {
      const auto& row = f.texts[static_cast<std::size_t>(r)];
      // Pointers in column order, so column c shows *cells[c].
      const std::string* cells[] = {&row.x, &row.y, &row.h, &row.phi, &row.text};
      for (int c = 0; c < kTextColumns; ++c)
        texts_->item(r, c)->setText(Q(*cells[c]));
    }
  }

  app::Program& p_;
  DrawingInfoForm form_;
  QLineEdit* replaces_ = nullptr;
  QLineEdit* replacedBy_ = nullptr;
  QTableWidget* title_ = nullptr;
  QTableWidget* texts_ = nullptr;
};

}  // namespace

// Returns no value when the dialog is cancelled or closed, and otherwise the edited copy of the
// form.
std::optional<DrawingInfoForm> RunDrawingInfoDialog(app::Program& p, const DrawingInfoForm& shown,
                                                    QWidget* parent) {
  TForm_zeichInfo dialog(p, shown, parent);
  base::gui::PlaceDialog(&dialog, p);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Taken();
}

}  // namespace kv40::docu::gui
