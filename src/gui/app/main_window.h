// The main window Thh: the graphic window with the program's menu, built from the command
// table, and the steps of the commands that need the window.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/shell.h"
#include "gui/cad/graphic_window.h"
#include "gui/tables/table_browser.h"

class QAction;
class QDialog;
class QLabel;
class QPushButton;
class QPrinter;
class QMenu;

namespace kv40::report::gui {
class ScanProgress;
}
namespace kv40::help::gui {
class TForm_hilfebild;
}

namespace kv40::app {

class AnimationDialog;
class ProgressWindow;
class QtUi;

// The picture the program opens with, drawn after the start-up and before the main window
// exists (so that it can be replayed on a second core while the window is built): the data
// tables of the file the program was started with, else the configured drawing of the
// connection the start-up calculated, or the logo; after a calculation that failed, its
// messages. The captions of the configured language are loaded first, for the drawing and
// for the window.
void DrawStartPicture(Program& p);

class Thh final : public cad::TFquengra, public Shell {
  Q_OBJECT

 public:
  // Builds the menu and applies the German captions; the start-up has run before.
  Thh(Program& p, QtUi& ui);
  ~Thh() override;

  // ---- Shell ----
  InputEdit RunDialog(InputDialog dialog) override;
  // The message count in the View menu and the status line, then the configured default
  // view; after a calculation that failed, its messages in the graphic window instead.
  void Refresh() override;
  void UpdateTitle() override;
  void ApplyCaptions() override;
  void ClearGraphic() override;
  void ShowLogo() override;
  void ShowAbout() override;
  void PrintDrawing(bool printerSetup) override;
  void ShowSettings() override;
  void CloseWindow() override;
  void SetItemEnabled(const std::string& name, bool enabled) override;
  void BeginProgress(const std::string& caption) override;
  bool ProgressStep(int percent) override;
  void EndProgress() override;

  // ---- the documentation dialogs and the file table's windows ----
  std::optional<docu::ChangeEntryForm> EditChangeEntryForm(
      const docu::ChangeEntryForm& shown) override;
  std::optional<docu::DrawingInfoForm> EditDrawingInfoForm(
      const docu::DrawingInfoForm& shown) override;
  std::optional<docu::DocumentsForm> EditDocumentsForm(const docu::DocumentsForm& shown) override;
  void BeginScan(int total) override;
  bool ScanStep(int done, const std::string& name) override;
  void EndScan() override;
  std::optional<std::size_t> ShowPreview(report::PreviewGrid& grid,
                                         const std::string& caption) override;
  // ---- the demonstration ----
  bool DemoStep(const std::string& caption, int i, int n, int pauseMs) override;
  void DemoCaption(const std::string& caption, int i, int n) override;
  bool DemoPause(int ms) override;
  void DemoTable(const report::PreviewGrid& grid, const std::string& caption) override;
  void EndDemo() override;
  // The stepping dialog while a presentation runs (for tests).
  AnimationDialog* animation() const;

  // The action or menu of the command table with this object name.
  QAction* Action(const QString& name) const { return actions_.value(name); }
  QMenu* Menu(const QString& name) const { return menus_.value(name); }
  // The printer of File → Print, chosen once per run (made when first used).
  QPrinter& Printer();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The table browser, made when a table is first shown, with the captions of the window's
  // construction; until then it stands in as the program's table browser.
  class LazyTableBrowser final : public tables::TableBrowser {
   public:
    explicit LazyTableBrowser(Thh& window) : window_(window) {}
    bool Show(tables::TableSession& p, const tables::BrowseView& view) override;
    tables::gui::BrowserCaptions captions;

   private:
    Thh& window_;
  };

  void BuildMenus();
  // The items' help hints, which no menu shows before it is opened: given after the first
  // paint, or before, when a menu opens or a command runs first.
  void GiveHints();
  void RunCommand(std::size_t entry);
  // The error-message item of the View menu (its caption with the message count) and the
  // status line: "n Meldungen" and the button to the message list while there are messages.
  void RefreshMessageItem();
  // The messages of the failed calculation in the graphic window.
  void ShowMessagePicture();
  AnimationDialog* StartAnimation();

  Program& p_;
  QtUi& ui_;
  QHash<QString, QAction*> actions_;  // items and separators
  QHash<QString, QMenu*> menus_;
  std::vector<std::pair<QPointer<QAction>, int>> pendingHints_;  // item and help number
  // The one table browser (its menus keep the captions of the window's construction).
  LazyTableBrowser lazyBrowser_{*this};
  tables::gui::Tdbf4* tableBrowser_ = nullptr;
  std::unique_ptr<QPrinter> printer_;  // the printer chosen in this run, made when first used
  std::unique_ptr<help::gui::TForm_hilfebild> helpImages_;  // the help-image manager's window
  std::unique_ptr<report::gui::ScanProgress> scan_;         // while the file table scans
  std::unique_ptr<ProgressWindow> progress_;                // while a long job runs
  QPointer<AnimationDialog> animation_;                     // while a presentation runs
  QPointer<QDialog> demoTable_;
  QLabel* statusMessages_ = nullptr;       // "n Meldungen" in the status line
  QPushButton* messagesButton_ = nullptr;  // the message list with cause and remedy
};

}  // namespace kv40::app
