// Tconfig: the ten pages, and OK, "&Speichern", "Import.." and help.
#include "gui/config/config_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <vector>

#include "config/config_file.h"
#include "config/folders.h"
#include "gui/config/config_page.h"
#include "gui/model/place_dialog.h"
#include "help/show_help.h"
#include "model/dialogs.h"

namespace kv40::config::gui {
namespace {

// Help topic number opened by the "&Hilfe" button.
constexpr int kConfigHelp = 1600;

// Dialog holding one ConfigPage per tab; the pages copy settings into their controls (ShowValues)
// and back out (TakeValues), and Store decides whether the result becomes p_.config.
class Tconfig final : public QDialog {
 public:
  Tconfig(app::Program& p, QWidget* parent, const ScreenInfo& screen)
      : QDialog(parent), p_(p), screen_(screen) {
    setObjectName("Tconfig");
    setWindowTitle("Einstellungen");
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("PageControl_config");
    // Each entry pairs a page factory with its tab caption; the array order is the tab order and
    // the order in which pages show and take values.
    const struct {
      ConfigPage* (*make)(app::Program&, const ScreenInfo&, QWidget*);
      const char* caption;
    } pages[] = {
        {MakeDirectoriesPage, "Verzeichnisse"},
        {MakeGraphicsPage, "Grafik"},
        {MakeCadPage, "CAD"},
        {MakeColoursPage, "Farben"},
        {MakePrinterPage, "Drucker"},
        {MakePrintoutPage, "Ausdruck"},
        {MakeSettingsPage, "Einstellungen"},
        {MakeExternalPage, "Extern"},
        {MakeDrawingPage, "Zeichnung"},
        {MakeMiscPage, "Sonstiges"},
    };
    for (const auto& page : pages) {
      ConfigPage* w = page.make(p_, screen_, tabs);
      tabs->addTab(w, QString::fromUtf8(page.caption));
      // The tab widget parents the page widgets; pages_ only keeps pointers to call Show and Take
      // on them.
      pages_.push_back(w);
    }
    layout->addWidget(tabs);
    AddButtons(layout);
    // The controls start out with the program's current settings.
    ShowValues(p_.config);
  }

  void ShowValues(const model::Config& c) {
    // Every page writes its bound fields from c into its controls, so one call refreshes the whole
    // dialog.
    for (ConfigPage* page : pages_)
      page->Show(c);
  }

  // The controls over the current settings (what the pages do not show stays).
  model::Config TakeValues() const {
    model::Config c = p_.config;
    // Pages take in tab order, so if two pages bound the same field the later tab's value would be
    // kept.
    for (ConfigPage* page : pages_)
      page->Take(c);
    return c;
  }

  // The folders are checked as at start-up; a bad one is reported and nothing is stored.
  bool Store() {
    model::Config c = TakeValues();
    // The reset runs on a copy, so only the names of refused entries are used and c keeps the
    // user's values for the folder check.
    model::Config checked = c;
    std::string unusable;
    for (const RefusedEntry& e : ResetUnusableEntries(checked))
      unusable += (unusable.empty() ? "" : ", ") + e.name;
    if (!unusable.empty()) {
      model::ShowError(p_, "Unbrauchbarer Wert: " + unusable + " !");
      return false;
    }
    const auto faults = CompleteAndCheckFolders(c, StartFolder(p_));
    for (const FolderFault& f : faults)
      model::ShowError(p_, f.message);
    if (!faults.empty()) return false;
    // Only when both checks pass does the program's configuration change; showing it again puts
    // the stored values back into the controls.
    p_.config = std::move(c);
    ShowValues(p_.config);
    return true;
  }

  void Button_okClick() {
    if (!Store()) return;
    p_.cancel = false;
    accept();
  }

  void Button_saveClick() {
    if (!Store()) return;
    // WriteConfig runs with p_.cancel saved and restored, so saving leaves the flag that OK and
    // Cancel decide unchanged.
    const bool cancelBefore = p_.cancel;
    WriteConfig(p_);
    p_.cancel = cancelBefore;
  }

  // Reads another file into a configuration of its own: the program's folder, name and
  // settings stay as they are until OK or "&Speichern" stores the controls.
  void Button_importClick() {
    // The file dialog lists *.cfg files and starts in the program's configuration folder.
    const auto file = p_.GetUi().OpenFile("*.cfg|*.cfg", p_.configDir);
    if (!file) return;
    const auto imported = ReadConfigFile(*file, StartFolder(p_), screen_);
    if (!imported) {
      model::ShowError(p_, "Datei " + *file + " kann nicht gelesen werden");
      return;
    }
    // The imported values only reach the controls here; p_.config changes only when Store runs.
    ShowValues(*imported);
  }

 private:
  void AddButtons(QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    // Makes a named button, wires its click to fn and returns it so the caller can mark it as the
    // default.
    const auto add = [&](const char* name, const QString& caption, auto fn) {
      QPushButton* b = model::gui::NamedButton(this, name, caption);
      connect(b, &QPushButton::clicked, this, fn);
      row->addWidget(b);
      return b;
    };
    add("Button_ok", "OK", [this] { Button_okClick(); })->setDefault(true);
    add("Button_cancel", "Abbrechen", [this] { reject(); });
    add("Button_save", "&Speichern", [this] { Button_saveClick(); });
    add("Button_import", "Import..", [this] { Button_importClick(); });
    add("Button_help", "&Hilfe", [this] { help::ShowHelp(p_, kConfigHelp, help::HelpMode::Text); });
    row->addStretch();
    layout->addLayout(row);
  }

  app::Program& p_;
  // A copy of the screen information, passed to every page factory and to ReadConfigFile on
  // import.
  ScreenInfo screen_;
  std::vector<ConfigPage*> pages_;
};

}  // namespace

// Returns true and clears p.cancel when the dialog is accepted; closing or "Abbrechen" sets
// p.cancel and returns false.
bool ShowConfigDialog(app::Program& p, QWidget* parent, const ScreenInfo& screen) {
  Tconfig d(p, parent, screen);
  model::gui::PlaceDialog(&d, p);
  if (d.exec() != QDialog::Accepted) {
    p.cancel = true;
    return false;
  }
  p.cancel = false;
  return true;
}

}  // namespace kv40::config::gui
