// The main window: menu from the command table, captions, title, recent files, edit dialogs.
#include "gui/app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include "app/captions.h"
#include "app/command_table.h"
#include "app/commands.h"
#include "app/drawing_commands.h"
#include "app/file_commands.h"
#include "app/menu_captions.h"
#include "app/tooth_commands.h"
#include "cad/kernel.h"
#include "cad/message_picture.h"
#include "cad/production_layout.h"
#include "cad/quengraf.h"
#include "gui/app/animation_dialog.h"
#include "gui/app/program_icon.h"
#include "gui/app/progress_window.h"
#include "gui/app/qt_translations.h"
#include "gui/app/qt_ui.h"
#include "gui/config/config_dialog.h"
#include "gui/config/plot_program_dialog.h"
#include "gui/config/print_dialog.h"
#include "gui/docu/docu_dialogs.h"
#include "gui/help/help_image_window.h"
#include "gui/model/input_dialogs.h"
#include "gui/report/preview_window.h"
#include "gui/tables/table_browser.h"
#include "help/show_help.h"
#include "report/message_help.h"

namespace kv40::app {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// The messages of a calculation that failed, as the picture.
void DrawMessages(Program& p) {
  // The title counts the messages and uses the singular for one. For example, 3 gives "Berechnung
  // abgebrochen - 3 Meldungen:".
  const model::MessageLog& log = p.connection.log;
  QString list = Q(Caption(p, Cap::ErrorMessages));
  // The '&' marks a menu access key and is removed before the caption is quoted in the hint.
  list.remove('&');
  const std::string title = "Berechnung abgebrochen - " + std::to_string(log.messageCount) +
                            (log.messageCount == 1 ? " Meldung:" : " Meldungen:");
  const std::string hint = "Ursache und Abhilfe: \"" + list.toStdString() + " ...\" unten rechts";
  // A failed drawing sets p.cancel for the caller.
  if (!cad::DrawMessagePicture(p.graphic, title, log, hint)) p.cancel = true;
}

tables::gui::BrowserCaptions BrowserCaptions(const Program& p) {
  // Copies the current captions. The browser keeps them as they were at this call.
  tables::gui::BrowserCaptions c;
  c.file = Caption(p, Cap::File);
  c.print = Caption(p, Cap::Print);
  c.exit = Caption(p, Cap::Exit);
  c.edit = Caption(p, Cap::Edit);
  c.view = Caption(p, Cap::View);
  c.help = Caption(p, Cap::Help);
  c.database = Caption(p, Cap::Database);
  return c;
}

}  // namespace

void DrawStartPicture(Program& p) {
  // The order decides which picture appears: messages of a fatal log first, then the tables of a
  // file given at start, then the default view, and the logo when the default view draws nothing.
  p.cancel = false;
  // Language 0 loads no caption files.
  if (p.config.language > 0) {
    LoadMenuCaptions(p, p.config.language);
    LoadTermCaptions(p, p.config.language);
  }
  p.graphic.ApplyConfig(p.config);  // as the window will have it
  if (p.connection.log.fatal) {
    DrawMessages(p);
  } else if (p.startedWithFile) {
    ShowProductionView(p, static_cast<int>(cad::ProductionEntry::Tables));
  } else if (!ShowDefaultView(p)) {
    cad::DrawLogo(p);
  }
}

Thh::Thh(Program& p, app::QtUi& ui) : TFquengra(p), p_(p), ui_(ui) {
  setObjectName("Thh");
  // Menus come before captions, because ApplyCaptions sets its texts on the menus and actions that
  // BuildMenus registers.
  ui_.SetParent(this);
  BuildMenus();
  // the spreadsheet export follows the first start of the spreadsheet
  SetItemEnabled(kOleExportName, false);
  if (QAction* import = actions_.value(kOleImportName)) {
    import->setToolTip(
        "Import Excel -> KV40 hat keine Funktion: Eingabedaten werden nicht aus einer "
        "Arbeitsmappe gelesen.");
  }
  // the status line: what the last calculation said, the message list one click away
  statusMessages_ = new QLabel(this);
  statusMessages_->setObjectName("Label_messages");
  messagesButton_ = new QPushButton(this);
  messagesButton_->setObjectName("Button_messages");
  messagesButton_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the drawing
  connect(messagesButton_, &QPushButton::clicked, this, [this] {
    p_.cancel = false;
    report::ShowMessageList(p_);
    p_.cancel = false;
  });
  statusBar()->addWidget(statusMessages_, 1);
  statusBar()->addPermanentWidget(messagesButton_);
  statusBar()->setSizeGripEnabled(false);
  ApplyCaptions();
  lazyBrowser_.captions = BrowserCaptions(p_);
  // Each pointer handed to p_ here is cleared again in the destructor.
  p_.tables.browser = &lazyBrowser_;
  helpImages_ = std::make_unique<help::gui::TForm_hilfebild>(p_, this);
  p_.help.imageWindow = helpImages_.get();
  // the plot program chosen as CAD device: its option dialog edits the command line
  p_.drawing.plotDialog = [this](std::string& line) {
    return config::gui::RunPlotProgramDialog(p_, this, line);
  };
  RefreshMessageItem();  // the start picture was drawn before the window
  UpdateTitle();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().topLeft());
  }
  // The filter is installed only when there are hints. eventFilter gives them after the first
  // paint.
  if (!pendingHints_.empty()) ClientArea()->installEventFilter(this);
}

Thh::~Thh() {
  // A pointer is cleared only if it still points to this window's object.
  if (p_.tables.browser == &lazyBrowser_) p_.tables.browser = nullptr;
  if (p_.help.imageWindow == helpImages_.get()) p_.help.imageWindow = nullptr;
  p_.drawing.plotDialog = nullptr;
  ui_.SetParent(nullptr);
}

bool Thh::LazyTableBrowser::Show(tables::TableSession& p, const tables::BrowseView& view) {
  Thh& w = window_;
  // The Tdbf4 is made on the first Show, with the window as parent, and reused by every later
  // call.
  if (w.tableBrowser_ == nullptr) {
    w.tableBrowser_ = new tables::gui::Tdbf4(w.p_, captions, &w);  // from now on the browser
  }
  return w.tableBrowser_->Show(p, view);
}

bool Thh::eventFilter(QObject* watched, QEvent* event) {
  // On the first paint the filter removes itself, and the zero timer runs GiveHints only after the
  // paint has finished. The event is then passed on.
  if (watched == ClientArea() && event->type() == QEvent::Paint) {
    ClientArea()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { GiveHints(); });
  }
  return TFquengra::eventFilter(watched, event);
}

void Thh::GiveHints() {
  // Moving the list out empties it, so later calls from a menu opening or a command do nothing.
  const auto hints = std::move(pendingHints_);
  // Clearing after the move makes sure the member vector is empty, since a moved-from vector is
  // only left valid, not empty.
  pendingHints_.clear();
  std::vector<int> numbers;
  numbers.reserve(hints.size());
  for (const auto& hint : hints)
    numbers.push_back(hint.second);
  const std::vector<std::string> texts = help::HelpTexts(p_, numbers);
  for (std::size_t i = 0; i < hints.size(); ++i) {
    // Skips actions that were deleted meanwhile (a null QPointer). texts is indexed parallel to
    // numbers.
    if (hints[i].first) hints[i].first->setToolTip(QString::fromStdString(texts[i]));
  }
}

void Thh::BuildMenus() {
  const auto table = CommandTable();
  // parents[L] holds the last menu made at level L, so an item at level L goes into parents[L -
  // 1].
  QMenu* parents[3] = {nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    const QString name = e.name;
    if (IsMenu(table, i)) {
      QMenu* menu =
          e.level == 0 ? menuBar()->addMenu(QString()) : parents[e.level - 1]->addMenu(QString());
      menu->setObjectName(name);
      menu->setToolTipsVisible(true);
      menu->menuAction()->setObjectName(name);
      menu->setToolTipsVisible(true);  // why an item is disabled
      connect(menu, &QMenu::aboutToShow, this, &Thh::GiveHints);
      menus_.insert(name, menu);
      parents[e.level] = menu;
      continue;
    }
    QMenu* parent = parents[e.level - 1];
    // Named separators are registered too, so that UpdateTitle can hide the recent-files
    // separator.
    QAction* a = IsSeparator(e) ? parent->addSeparator() : parent->addAction(QString());
    if (!name.isEmpty()) {
      a->setObjectName(name);
      actions_.insert(name, a);
    }
    if (IsSeparator(e)) continue;
    if (*e.shortcut != '\0') a->setShortcut(QKeySequence(QString(e.shortcut)));
    // An entry without a handler is disabled, with a hint naming what it waits for.
    a->setEnabled(e.handler != nullptr);
    if (e.handler == nullptr) a->setToolTip(QString("noch nicht verfügbar (%1)").arg(e.waitsFor));
    // the item's help text as its hint, while the help level asks for hints
    if (e.handler != nullptr && e.help != 0 && p_.config.helpLevel != 0) {
      pendingHints_.emplace_back(a, e.help);
    }
    // The lambda keeps the table index, and RunCommand looks the entry up again in CommandTable.
    connect(a, &QAction::triggered, this, [this, i] { RunCommand(i); });
  }
}

void Thh::RunCommand(std::size_t entry) {
  GiveHints();  // with the settings of the start, which the command may change
  app::RunCommand(CommandTable()[entry], p_, *this);
}

void Thh::ApplyCaptions() {
  UseQtTranslations(p_.config.language);
  const auto table = CommandTable();
  const std::vector<std::string> captions = MenuCaptions(p_);  // one access key per item
  // captions is indexed like the command table. A name is looked up first as a menu and then as an
  // action.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    if (IsSeparator(e)) continue;
    const QString text = Q(captions[i]);
    if (QMenu* m = menus_.value(e.name)) {
      m->setTitle(text);
    } else if (QAction* a = actions_.value(e.name)) {
      a->setText(text);
    }
  }
}

void Thh::RefreshMessageItem() {
  if (QAction* a = actions_.value(kErrorItemName)) {
    a->setText(Q(MenuCaption(p_, kErrorItemName)));
    a->setEnabled(p_.connection.log.messageCount > 0);
  }
  const model::MessageLog& log = p_.connection.log;
  const int n = log.messageCount;
  QString said;
  // For example, n = 1 gives "1 Meldung". A fatal log with no messages shows only "Berechnung
  // abgebrochen: ".
  if (n > 0) said = QString("%1 %2").arg(n).arg(n == 1 ? "Meldung" : "Meldungen");
  if (log.fatal) said = "Berechnung abgebrochen: " + said;
  statusMessages_->setText(said);
  QString list = Q(Caption(p_, Cap::ErrorMessages));
  list.remove('&');  // the menu's access keys stay the menu's
  messagesButton_->setText(list + " ...");
  // The button shows only while there are messages.
  messagesButton_->setVisible(n > 0);
}

void Thh::Refresh() {
  RefreshMessageItem();
  if (p_.connection.log.fatal) return ShowMessagePicture();
  if (!ShowDefaultView(p_)) ShowLogo();
}

void Thh::ShowMessagePicture() {
  DrawMessages(p_);
  ClearViewPort();
}

void Thh::UpdateTitle() {
  setWindowTitle(Q(WindowTitle(p_)));
  if (cad::RenameStatusLine(p_)) ClearViewPort();  // the picture repainted with its new name
  // The separator shows only when the first recent-file slot is filled.
  if (QAction* sep = actions_.value(kRecentSeparatorName)) {
    sep->setVisible(!p_.recentFiles[0].empty());
  }
  const std::vector<std::string> captions = MenuCaptions(p_);  // once for the four items
  // Slots 0..3 of recentFiles belong to kRecentItemNames[0..3]. An empty path hides its item.
  for (int i = 1; i <= 4; ++i) {
    QAction* a = actions_.value(kRecentItemNames[i - 1]);
    const std::string& path = p_.recentFiles[static_cast<std::size_t>(i - 1)];
    if (a == nullptr) continue;
    a->setVisible(!path.empty());
    a->setText(Q(MenuCaption(captions, kRecentItemNames[i - 1])));
  }
}

InputEdit Thh::RunDialog(InputDialog dialog) {
  return model::gui::RunInputDialog(p_, dialog, this);
}

void Thh::ClearGraphic() {
  Clear();
}

void Thh::ShowLogo() {
  DrawLogo();
}

void Thh::ShowAbout() {
  QMessageBox box(
      QMessageBox::NoIcon, model::kProgramShortName,
      QString("%1\n\nVersion %2 für Linux").arg(model::kProgramTitle, model::kProgramVersion),
      QMessageBox::Ok, this);
  box.setObjectName("AboutBox");
  box.setIconPixmap(ProgramIcon().pixmap(64, 64));
  box.exec();
}

QPrinter& Thh::Printer() {
  // The printer is made on first use and then kept, so its settings hold for the rest of the run.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void Thh::PrintDrawing(bool printerSetup) {
  config::gui::ShowPrintDialog(p_, *this, Printer(), printerSetup);
}

void Thh::ShowSettings() {
  config::ScreenInfo screen;
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    screen.width = s->size().width();
    screen.height = s->size().height();
    screen.dpiY = static_cast<int>(s->logicalDotsPerInchY());
  }
  screen.windowHeight = frameGeometry().height();
  screen.clientHeight = ClientArea()->height();
  // Language and resolution are saved before the dialog so that only real changes are applied
  // after it.
  const int language = p_.config.language;
  const auto resolution = std::pair(p_.config.resX, p_.config.resY);
  if (!config::gui::ShowConfigDialog(p_, this, screen)) return;
  ApplySettings();  // colours, text style, resolution: at once, no restart
  // The client area is refit only when the resolution changed.
  if (resolution != std::pair(p_.config.resX, p_.config.resY)) FitClientArea();
  // A new language is applied only when it differs and is greater than 0.
  if (p_.config.language != language && p_.config.language > 0) {
    SetLanguage(p_, *this, p_.config.language);
  }
  p_.cancel = false;
}

void Thh::CloseWindow() {
  close();
}

void Thh::SetItemEnabled(const std::string& name, bool enabled) {
  if (QAction* a = actions_.value(Q(name))) a->setEnabled(enabled);
}

std::optional<docu::ChangeEntryForm> Thh::EditChangeEntryForm(const docu::ChangeEntryForm& shown) {
  return docu::gui::RunChangeEntryDialog(p_, shown, this);
}

std::optional<docu::DrawingInfoForm> Thh::EditDrawingInfoForm(const docu::DrawingInfoForm& shown) {
  return docu::gui::RunDrawingInfoDialog(p_, shown, this);
}

std::optional<docu::DocumentsForm> Thh::EditDocumentsForm(const docu::DocumentsForm& shown) {
  return docu::gui::RunDocumentSetupDialog(p_, shown, this);
}

void Thh::BeginProgress(const std::string& caption) {
  progress_ = std::make_unique<ProgressWindow>(caption, this);
}

bool Thh::ProgressStep(int percent) {
  // Without a progress window, a step always reports that the job may go on.
  return progress_ == nullptr || progress_->Step(percent);
}

void Thh::EndProgress() {
  progress_.reset();
}

void Thh::BeginScan(int total) {
  scan_ = std::make_unique<report::gui::ScanProgress>(total, this);
}

bool Thh::ScanStep(int done, const std::string& name) {
  // Without a scan window, every step reports that the scan may go on.
  return scan_ == nullptr || scan_->Step(done, name);
}

void Thh::EndScan() {
  scan_.reset();
}

std::optional<std::size_t> Thh::ShowPreview(report::PreviewGrid& grid, const std::string& caption) {
  return report::gui::RunPreview(p_, grid, caption, this);
}

AnimationDialog* Thh::animation() const {
  return animation_.data();
}

// The dialog comes with the first step and lives until the presentation ends.
AnimationDialog* Thh::StartAnimation() {
  if (animation_ == nullptr) {
    animation_ = new AnimationDialog(this);
    // no command may change the connection while the presentation has the sample loaded
    menuBar()->setEnabled(false);
  }
  return animation_.data();
}

bool Thh::DemoStep(const std::string& caption, int i, int n, int pauseMs) {
  return StartAnimation()->Step(Q(caption), i, n, pauseMs);
}

void Thh::DemoCaption(const std::string& caption, int i, int n) {
  StartAnimation()->ShowStep(Q(caption), i, n);
}

bool Thh::DemoPause(int ms) {
  return StartAnimation()->Pause(ms);
}

void Thh::DemoTable(const report::PreviewGrid& grid, const std::string& caption) {
  // The previous table window is closed first. Deleting a null pointer does nothing.
  delete demoTable_.data();
  demoTable_ = report::gui::OpenPreviewWindow(p_, grid, caption, this);
}

void Thh::EndDemo() {
  // The QPointers hold null for windows already gone. Re-enabling the menu bar undoes what
  // StartAnimation disabled.
  delete animation_.data();
  delete demoTable_.data();
  menuBar()->setEnabled(true);
}

void Thh::closeEvent(QCloseEvent* event) {
  // CloseQuery decides: the window closes only when it returns true.
  if (CloseQuery(p_)) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace kv40::app
