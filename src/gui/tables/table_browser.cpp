// The table browser Tdbf4: grid, navigator, buttons and menus on the open table.
#include "gui/tables/table_browser.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/base/dialog_helpers.h"
#include "gui/tables/record_model.h"
#include "help/show_help.h"
#include "tables/browser_commands.h"
#include "tables/table_access.h"

namespace kv40::tables::gui {
namespace {

// Mode in which a cell click, a search that finds a record, or Up and Down close the browser at
// once with OK.
constexpr const char* kQuickPick = "CLOSE";
// Minimum grid width, also the floor that FitColumns never goes below.
constexpr int kMinGridWidth = 480;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// Registers itself in the table state as the open browser; the destructor clears that only if it
// is still this one.
Tdbf4::Tdbf4(app::Program& p, const BrowserCaptions& captions, QWidget* parent)
    : QDialog(parent), p_(p) {
  setObjectName("Tdbf4");
  State(p).browser = this;
  auto* layout = new QVBoxLayout(this);
  // The menu bar goes on the layout first, because BuildMenus reads it back through
  // layout()->menuBar().
  layout->setMenuBar(new QMenuBar(this));
  BuildMenus(captions);

  // title1_ and fileName_ stay hidden, but Show still fills them.
  title1_ = new QLabel(this);
  title1_->setObjectName("Label_title1");
  title1_->hide();
  title2_ = new QLabel(this);
  title2_->setObjectName("Label_title2");
  fileName_ = new QLabel(this);
  fileName_->setObjectName("Label_filename");
  fileName_->hide();
  recno_ = new QLabel(this);
  recno_->setObjectName("Label_recno");
  auto* top = new QHBoxLayout;
  top->addWidget(title2_, 1);
  top->addWidget(recno_);
  layout->addLayout(top);

  model_ = new RecordModel(p, this);
  grid_ = new QTableView(this);
  grid_->setObjectName("TzGrid1");
  grid_->setModel(model_);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setWordWrap(false);
  grid_->setMinimumSize(kMinGridWidth, 300);
  // Rows are the font height plus 6 pixels tall.
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
  grid_->horizontalHeader()->setSectionsClickable(true);
  // Lets eventFilter see the arrow keys in quick-pick mode before the grid does.
  grid_->installEventFilter(this);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { TzGrid1TitleClick(column); });
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { TzGrid1CellClick(i); });
  // Moving the grid's current row moves the table to that record, unless the row has no record or
  // the record is already current; on failure the error is shown and cancel is reset.
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            TableState& s = State(p_);
            const int record = model_->RecordAt(current.row());
            if (s.table && record > 0 && record != s.table->RecordNumber()) {
              if (const DbfError e = s.table->GoRecord(record); e != DbfError::None) {
                ShowDbfError(p_, e);
                p_.cancel = false;
              }
            }
            ShowRecordNumber();
          });
  // An edited key moves its record in an indexed order: show the order again.
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this] { QTimer::singleShot(0, this, [this] { Refresh(); }); });
  layout->addWidget(grid_, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildNavigator());
  bottom->addStretch();
  auto* search = base::gui::NamedButton(this, "Button_search", "&Suchen");
  auto* next = base::gui::NamedButton(this, "Button_SearchNext", "&Weitersuchen");
  auto* ok = base::gui::NamedButton(this, "Button_ok", "OK");
  auto* cancel = base::gui::NamedButton(this, "Button_cancel", "Abbrechen");
  // OK is the default button, so Enter outside an edit closes with OK.
  ok->setDefault(true);
  connect(search, &QPushButton::clicked, this, [this] { Button_searchClick(); });
  connect(next, &QPushButton::clicked, this, [this] { Button_SearchNextClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Button_cancelClick(); });
  for (QPushButton* b : {search, next, ok, cancel})
    bottom->addWidget(b);
  layout->addLayout(bottom);
  // A starting size; FitColumns and PlaceDialog adjust it in Show.
  resize(780, 480);
}

Tdbf4::~Tdbf4() {
  if (p_.tables.browser == this) p_.tables.browser = nullptr;
}

void Tdbf4::BuildMenus(const BrowserCaptions& c) {
  auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
  // Each action gets an object name and runs its slot; most slots go through Run so cancel is
  // reset and the grid is refreshed afterwards.
  auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = bar->addMenu(Q(c.file));
  add(file, "mi_fileExportHtml", "Export HTML", [this] { Run([this] { ExportHtml(p_); }); });
  add(file, "mi_fileSaveAsDelimited", "Save As Delimited",
      [this] { Run([this] { SaveAsDelimited(p_); }); });
  // These two actions are kept so ShowMode can hide them when picking.
  appendDbf_ =
      add(file, "mi_fileAppenddbf", "Append dbf", [this] { Run([this] { AppendDbfFile(p_); }); });
  appendDelimited_ = add(file, "mi_fileAppendDelimited", "Append Delimited",
                         [this] { Run([this] { AppendDelimitedFile(p_); }); });
  file->addSeparator();
  add(file, "mi_filePrint", Q(c.print), [this] { Run([this] { PrintTable(p_, view_.caption); }); });
  file->addSeparator();
  add(file, "mi_fileExit", Q(c.exit), [this] { Button_okClick(); });

  editMenu_ = bar->addMenu(Q(c.edit));
  add(editMenu_, "mi_editAppend", "Append", [this] { Run([this] { AppendBlankRecord(p_); }); });
  QAction* pack = add(editMenu_, "mi_editPack", "Pack", [this] { Run([this] { PackTable(p_); }); });
  pack->setToolTip("Markierte Datensätze löschen");
  pack->setStatusTip("Markierte Datensätze löschen");
  editMenu_->setToolTipsVisible(true);

  QMenu* view = bar->addMenu(Q(c.view));
  add(view, "mi_viewSearch", "&Suchen", [this] { Button_searchClick(); });
  add(view, "mi_viewSearchNext", "&Weitersuchen", [this] { Button_SearchNextClick(); });

  QMenu* help = bar->addMenu(Q(c.help));
  // Left without a caption here; Show sets it to title2, or to title1 when title2 is empty.
  structureHelp_ = add(help, "mi_helpdbf", QString(),
                       [this] { Run([this] { ShowBrowserHelp(p_, BrowserHelp::Structure); }); });
  add(help, "mi_helpCommon", Q(c.database),
      [this] { Run([this] { ShowBrowserHelp(p_, BrowserHelp::Common); }); });
  add(help, "mi_helphilfebild", "Hilfe&bild",
      [this] { Run([this] { help::ShowHelp(p_, 0, help::HelpMode::Image); }); });
  add(help, "mi_helpDatei", Q(c.file),
      [this] { Run([this] { ShowBrowserHelp(p_, BrowserHelp::File); }); });
}

QWidget* Tdbf4::BuildNavigator() {
  auto* nav = new QWidget(this);
  nav->setObjectName("TzNavigator1");
  auto* row = new QHBoxLayout(nav);
  row->setContentsMargins(0, 0, 0, 0);
  // One entry per navigator button: object name, caption, tooltip and the move it makes.
  const struct {
    const char* name;
    const char* text;
    const char* hint;
    Move move;
  } moves[] = {{"nbFirst", "|<", "Erster Datensatz", Move::First},
               {"nbPrior", "<", "Voriger Datensatz", Move::Prior},
               {"nbNext", ">", "Nächster Datensatz", Move::Next},
               {"nbLast", ">|", "Letzter Datensatz", Move::Last}};
  for (const auto& m : moves) {
    QPushButton* b = base::gui::NamedButton(nav, m.name, m.text);
    b->setToolTip(m.hint);
    // The move is captured by value, because m goes out of scope after the loop.
    connect(b, &QPushButton::clicked, this, [this, move = m.move] { Navigate(move); });
    row->addWidget(b);
  }
  // The append and delete buttons share one container, so ShowMode hides them together.
  editButtons_ = new QWidget(nav);
  auto* edit = new QHBoxLayout(editButtons_);
  edit->setContentsMargins(0, 0, 0, 0);
  QPushButton* insert = base::gui::NamedButton(editButtons_, "nbInsert", "+");
  insert->setToolTip("Datensatz anhängen");
  connect(insert, &QPushButton::clicked, this, [this] { Run([this] { AppendBlankRecord(p_); }); });
  QPushButton* remove = base::gui::NamedButton(editButtons_, "nbDelete", "Löschen");
  remove->setToolTip("Datensatz als gelöscht markieren oder die Markierung aufheben");
  connect(remove, &QPushButton::clicked, this, [this] { ToggleDeleted(); });
  edit->addWidget(insert);
  edit->addWidget(remove);
  row->addWidget(editButtons_);
  return nav;
}

// Order matters: ShowMode sets editability, Refresh loads the model so its columns exist,
// FitColumns sizes them, and PlaceDialog lays out the finished dialog before exec.
bool Tdbf4::Show(TableSession& p, const BrowseView& view) {
  view_ = view;
  // Reset so OK works again when the same browser is shown once more.
  closing_ = false;
  const TableState& s = State(p);
  setWindowTitle(Q(view.caption));
  title1_->setText(Q(s.title1));
  title2_->setText(Q(s.title2));
  fileName_->setText(Q(s.file.string()));
  structureHelp_->setText(Q(s.title2.empty() ? s.title1 : s.title2));
  ShowMode();
  Refresh();
  FitColumns();
  // In quick-pick mode the grid scrolls to the column stored from the last pick.
  if (view.mode == kQuickPick && grid_->currentIndex().isValid()) {
    grid_->scrollTo(model_->index(grid_->currentIndex().row(), s.gridColumn));
  }
  base::gui::PlaceDialog(this, p);
  return exec() == QDialog::Accepted;
}

// Each width is max((length + 2) * charWidth + 8, bold title + 2 * charWidth), capped at 320: with
// charWidth 7, a field of 10 and a title of 50 gives max(92, 64) = 92.
void Tdbf4::FitColumns() {
  const TableState& s = State(p_);
  // Columns as wide as their fields (or their names), not as their longest value.
  const int charWidth = grid_->fontMetrics().averageCharWidth();
  QFont titleFont = grid_->horizontalHeader()->font();
  titleFont.setBold(true);  // the title of the current column
  const QFontMetrics titleMetrics(titleFont);
  int width = 0;
  for (int n = 1; s.table && n <= s.table->FieldCount(); ++n) {
    const DbfField& f = s.table->Field(n);
    const int title = titleMetrics.horizontalAdvance(Q(f.name)) + 2 * charWidth;
    grid_->setColumnWidth(n - 1, std::min(std::max((f.length + 2) * charWidth + 8, title), 320));
    width += grid_->columnWidth(n - 1);
  }
  // The grid as wide as its columns, so that no column hides behind the scroll bar, as far
  // as the screen allows.
  width += grid_->verticalHeader()->sizeHint().width() +
           grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * grid_->frameWidth() + 4;
  // Without a primary screen, 1200 is assumed; otherwise the screen width less 80 pixels.
  int available = 1200;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    available = screen->availableGeometry().width() - 80;
  }
  // The upper bound is raised to at least kMinGridWidth, so std::clamp always gets lo <= hi.
  grid_->setMinimumWidth(std::clamp(width, kMinGridWidth, std::max(available, kMinGridWidth)));
}

void Tdbf4::ShowMode() {
  // A pick hides every editing command and makes the model read-only.
  const bool edit = !view_.pick;
  editMenu_->menuAction()->setVisible(edit);
  appendDbf_->setVisible(edit);
  appendDelimited_->setVisible(edit);
  editButtons_->setVisible(edit);
  model_->SetEditable(edit);
  // a pick takes a whole record; editing works on cells
  grid_->setSelectionBehavior(edit ? QAbstractItemView::SelectItems
                                   : QAbstractItemView::SelectRows);
  // When editing, any key press opens the cell editor; a pick opens none.
  grid_->setEditTriggers(edit ? QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
}

void Tdbf4::Refresh() {
  const TableState& s = State(p_);
  // The wider of the current column and the stored one; with no current index the stored column
  // wins.
  const int column = std::max(grid_->currentIndex().column(), s.gridColumn);
  model_->Reload();
  // The row of the table's current record, or the first row when that record is not in the order.
  int row = s.table ? model_->RowOf(s.table->RecordNumber()) : -1;
  if (row < 0 && model_->rowCount() > 0) row = 0;
  if (row >= 0) {
    // The column is clamped into the model's range, because the stored column may belong to a
    // table with more fields.
    const QModelIndex index = model_->index(row, std::clamp(column, 0, model_->columnCount() - 1));
    grid_->setCurrentIndex(index);
    grid_->scrollTo(index);
  }
  ShowRecordNumber();
}

void Tdbf4::ShowRecordNumber() {
  const TableState& s = State(p_);
  // Without a table the counter is emptied instead of showing numbers.
  if (!s.table) return recno_->clear();
  recno_->setText(QString::number(s.table->RecordNumber()) + "/" +
                  QString::number(s.table->RecordCount()));
}

void Tdbf4::Navigate(Move move) {
  TableState& s = State(p_);
  // A false Go without a LastError counts as no error and shows nothing; either way the grid
  // follows the table.
  if (s.table && !s.table->Go(move) && s.table->LastError() != DbfError::None) {
    ShowDbfError(p_, s.table->LastError());
    p_.cancel = false;
  }
  Refresh();
}

// Clears cancel before and after the command, so a cancel in one command does not carry into the
// next, then refreshes because the command may change records or order.
template <class Command>
void Tdbf4::Run(Command command) {
  p_.cancel = false;
  command();
  p_.cancel = false;
  Refresh();
}

void Tdbf4::Button_okClick() {
  // Guards against a second accept, for example when a quick pick reaches OK twice in one event.
  if (closing_) return;
  TableState& s = State(p_);
  if (s.table) {
    // A pending edit is posted first; if the post fails, the browser stays open on the record.
    if (const DbfError e = s.table->Post(); e != DbfError::None) {
      ShowDbfError(p_, e);
      p_.cancel = false;
      return;
    }
  }
  closing_ = true;
  // The position is kept for the next Show, with at least 0 even when the grid has no current
  // cell.
  s.gridRow = std::max(grid_->currentIndex().row(), 0);
  s.gridColumn = std::max(grid_->currentIndex().column(), 0);
  accept();
}

void Tdbf4::Button_cancelClick() {
  TableState& s = State(p_);
  // Abbrechen discards a pending edit before closing.
  if (s.table) s.table->CancelEdit();
  reject();
}

void Tdbf4::Button_searchClick() {
  bool found = false;
  // found is captured by reference so the result survives Run; only a found record closes a quick
  // pick.
  Run([&] { found = SearchTable(p_); });
  if (found && view_.mode == kQuickPick) Button_okClick();
}

void Tdbf4::Button_SearchNextClick() {
  bool found = false;
  Run([&] { found = SearchTableNext(p_); });
  if (found && view_.mode == kQuickPick) Button_okClick();
}

void Tdbf4::TzGrid1CellClick(const QModelIndex& index) {
  if (!index.isValid()) return;
  // The record itself moves through currentRowChanged; this only updates the counter.
  ShowRecordNumber();
  if (view_.mode == kQuickPick) Button_okClick();
}

void Tdbf4::TzGrid1TitleClick(int column) {
  // Header sections count from 0 and fields from 1; after the sort the clicked column becomes
  // current on the same row index.
  Run([&] { SortByField(p_, column + 1); });
  grid_->setCurrentIndex(model_->index(std::max(grid_->currentIndex().row(), 0), column));
}

void Tdbf4::ToggleDeleted() {
  TableState& s = State(p_);
  // Does nothing without a table or when record 0 is current.
  if (!s.table || s.table->RecordNumber() == 0) return;
  // Flips the deletion mark, so the same button both marks and unmarks.
  s.table->SetDeleted(!s.table->Deleted());
  if (const DbfError e = s.table->Post(); e != DbfError::None) {
    s.table->CancelEdit();
    ShowDbfError(p_, e);
    p_.cancel = false;
  }
  Refresh();
}

// In quick-pick mode, Up or Down moves one record and picks it at once; every other key goes on to
// the grid.
bool Tdbf4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress && view_.mode == kQuickPick) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Navigate(key == Qt::Key_Up ? Move::Prior : Move::Next);
      Button_okClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kv40::tables::gui
