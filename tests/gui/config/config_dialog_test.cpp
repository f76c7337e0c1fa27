// File → Einstellungen through the real dialog: every control round-trips through the file,
// OK takes effect at once, the import and the folder check store nothing bad.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <map>

#include "config/config_file.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/shell_dialog_script.h"
#include "gui/config/plot_program_dialog.h"
#include "gui/find_child.h"
#include "report/writer_state.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {
namespace fs = std::filesystem;

using test::Find;

// Tells which widgets the snapshot and the change pass treat as bound controls, by prefix of the
// object name. startsWith is case sensitive here, so both "RadioGroup_" and "radiogroup" are
// listed.
bool Named(const QObject* o) {
  const QString n = o->objectName();
  for (const char* prefix : {"Edit_", "CheckBox_", "RadioGroup_", "radiogroup", "SpinEdit_",
                             "ComboBox_", "StringGrid_", "ListBox_", "Panel_", "Label_"}) {
    if (n.startsWith(prefix)) return true;
  }
  return false;
}

// What every bound control of the dialog shows, by object name.
std::map<std::string, std::string> Snapshot(QWidget& d) {
  std::map<std::string, std::string> s;
  for (QWidget* w : d.findChildren<QWidget*>()) {
    // Radio buttons named "RadioGroup_..." also match a prefix. They are skipped so that each
    // group reports its buttons once, as one string through its QGroupBox below, instead of once
    // per button.
    if (!Named(w) || qobject_cast<QRadioButton*>(w) != nullptr) continue;
    std::string v;
    // The casts run in turn and each match overwrites v. For a widget that carries a colorRef
    // property, that number wins over any text it shows.
    if (auto* e = qobject_cast<QLineEdit*>(w)) v = e->text().toStdString();
    if (auto* c = qobject_cast<QCheckBox*>(w)) v = c->isChecked() ? "on" : "off";
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      // One digit per radio button, in findChildren order. With three buttons and the second
      // checked, the group reads "010".
      for (auto* r : g->findChildren<QRadioButton*>())
        v += r->isChecked() ? "1" : "0";
    }
    if (auto* sp = qobject_cast<QSpinBox*>(w)) v = std::to_string(sp->value());
    if (auto* c = qobject_cast<QComboBox*>(w)) v = c->currentText().toStdString();
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      // Cells row by row, each followed by "|". A missing item counts as empty, so a 2 x 2 grid
      // holding a, b, c and nothing reads "a|b|c||".
      for (int r = 0; r < t->rowCount(); ++r)
        for (int col = 0; col < t->columnCount(); ++col)
          v += (t->item(r, col) ? t->item(r, col)->text().toStdString() : "") + "|";
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
      for (int r = 0; r < l->count(); ++r)
        v += l->item(r)->text().toStdString() + "|";
    }
    if (auto* l = qobject_cast<QLabel*>(w)) v = l->text().toStdString();
    // Recorded in decimal. The 0x00336699 set in ChangeEverything shows as "3368601".
    if (w->property("colorRef").isValid()) v = std::to_string(w->property("colorRef").toInt());
    s[w->objectName().toStdString()] = v;
  }
  return s;
}

// Members are built in declaration order, and the window w after the app, the folder and the
// program. The constructor body runs after all of them, so these config values are set once the
// window exists but before any test opens the dialog.
struct ConfigDialog : ::testing::Test {
  ConfigDialog() {
    t.p.configDir = dir.path().string() + "/";
    // Every directory field points at an existing subfolder. ChangeEverything later swaps these
    // paths among themselves, so each changed value still names a folder that is there, and the
    // folder check refuses none of them.
    for (const char* sub : {"dbf", "cad", "plt", "tmp", "exe", "data", "edi"})
      fs::create_directory(dir / sub);
    model::Config& c = t.p.config;
    c.dbfDir = (dir / "dbf").string() + "/";
    c.cadDir = (dir / "cad").string() + "/";
    c.pltDir = (dir / "plt").string() + "/";
    c.tempDir = (dir / "tmp").string() + "/";
    c.ediDir = (dir / "edi").string() + "/";
    c.dataDir = (dir / "data").string() + "/";
    // Stored values one below the pixel size. OkTakesEffectAtOnce shows that entering 501 stores
    // 500 and gives a client area 501 wide.
    c.resX = 639;
    c.resY = 479;
  }
  QApplication& app = test::GuiApp();  // before any widget
  test::TempDir dir;
  test::TestProgram t;  // questions and messages go to the scripted Ui
  app::QtUi qtUi{t.p};
  Thh w{t.p, qtUi};
  // Each Then step is applied, in queue order, to the next dialog shown. Dialogs that arrive with
  // no step left are collected in unexpected, and shown keeps the names of the dialogs met.
  test::DialogScript script;
};

// Changes every control away from what it showed.
void ChangeEverything(QWidget& d, const test::TempDir& dir) {
  // Each line edit that the loop below meets needs an entry here. A new editable named field in
  // the dialog makes the ASSERT fail until it is given a value.
  const std::map<std::string, std::string> edits = {
      {"Edit_dirdbf", (dir / "exe").string() + "/"},
      {"Edit_dircad", (dir / "data").string() + "/"},
      {"Edit_dirplt", (dir / "edi").string() + "/"},
      {"Edit_dirtemp", (dir / "cad").string() + "/"},
      {"Edit_direxe", (dir / "dbf").string() + "/"},
      {"Edit_dirdata", (dir / "tmp").string() + "/"},
      {"Edit_diredi", (dir / "plt").string() + "/"},
      {"Edit_font", "DejaVu Sans"},
      {"Edit_textbreitenfaktor", "0.9"},
      {"Edit_texthoehenfaktor", "1.1"},
      {"Edit_x", "801"},
      {"Edit_y", "601"},
      {"Edit_zoomfaktor", "1.05"},
      {"Edit_panfaktor", "0.03"},
      {"Edit_3dx", "-20"},
      {"Edit_3dy", "80"},
      {"Edit_3dz", "200"},
      {"Edit_cadfont", "ISO"},
      {"Edit_cadtextbreite", "0.7"},
      {"Edit_cadtextwinkel", "15"},
      {"Edit_freigabefeld", "Geprüft"},
      {"Edit_massfaktorconfig", "1.5"},
      {"Edit_allgemeintoleranzen", "ISO 2768-fH"},
      {"Edit_printscale", "0.5"},
      {"Edit_printscaley", "0.75"},
      {"Edit_printxorigin", "5"},
      {"Edit_printyorigin", "7"},
      {"Edit_left", "20"},
      {"Edit_top", "30"},
      {"Edit_width", "640"},
      {"Edit_height", "400"},
      {"Edit_externhtml", "firefox"},
      {"Edit_externtxt", "gedit"},
      {"Edit_externdb", "libreoffice"},
      {"Edit_korrektur", "1.1"},
  };
  for (QLineEdit* e : d.findChildren<QLineEdit*>()) {
    const std::string name = e->objectName().toStdString();
    // Read-only fields cannot be typed into, so they are not required to change. ASSERT_EQ in this
    // void helper only returns from the helper, and the failure is still recorded for the test.
    if (!Named(e) || e->isReadOnly()) continue;
    ASSERT_EQ(edits.count(name), 1u) << "no value for " << name;
    e->setText(QString::fromStdString(edits.at(name)));
  }
  // Flips every check box, named or not, so each one differs from what it showed.
  for (QCheckBox* c : d.findChildren<QCheckBox*>())
    c->setChecked(!c->isChecked());
  for (QGroupBox* g : d.findChildren<QGroupBox*>()) {
    const auto items = g->findChildren<QRadioButton*>();
    if (items.isEmpty()) continue;
    // an item other than the one shown
    (items.back()->isChecked() ? items.front() : items.back())->setChecked(true);
  }
  const std::map<std::string, int> spins = {
      {"SpinEdit_dialogfenster", 90}, {"SpinEdit_dialogelemente", 110},
      {"SpinEdit_dxfdec", 4},         {"SpinEdit_linesperpage", 60},
      {"SpinEdit_spacelines", 2},     {"SpinEdit_dezimalstellen", 2}};
  // Like the line edits, every spin box must appear in the map. An unknown one fails with its
  // name.
  for (QSpinBox* s : d.findChildren<QSpinBox*>()) {
    ASSERT_EQ(spins.count(s->objectName().toStdString()), 1u) << s->objectName().toStdString();
    s->setValue(spins.at(s->objectName().toStdString()));
  }
  // Index 2 of the report output is "Datei", as the device order test shows.
  Find<QComboBox>(d, "ComboBox_ausdruckdefault")->setCurrentIndex(2);
  Find<QComboBox>(d, "ComboBox_language")->setCurrentIndex(2);
  auto* layers = Find<QTableWidget>(d, "StringGrid_layer");
  layers->item(0, 0)->setText("Kontur");
  layers->item(0, 1)->setText("7");
  layers->item(0, 2)->setText("4");
  auto* colours = Find<QTableWidget>(d, "StringGrid_color");
  colours->item(3, 0)->setText("9");
  colours->item(3, 1)->setText("2");
  auto* plots = Find<QListWidget>(d, "ListBox_gravolt");
  plots->item(0)->setText("gravolt /tmp/gravolt /CPS");
  plots->item(2)->setText("plot \"mit Leerzeichen\"");
  Find<QWidget>(d, "Panel_colour")->setProperty("colorRef", 0x00336699);
  Find<QLabel>(d, "Label_courier")->setText("DejaVu Sans Mono");
  Find<QLabel>(d, "Label_couriersize")->setText("12");
  // These two labels change through their "style" property, not their text. Snapshot reads only
  // text for labels, so the change check skips them.
  Find<QLabel>(d, "Label_courierstyle")->setProperty("style", 3);
  Find<QLabel>(d, "Label_hstyle")->setProperty("style", 2);
}

TEST_F(ConfigDialog, EveryControlRoundTripsThroughTheFile) {
  std::map<std::string, std::string> saved;
  std::map<std::string, std::string> before;
  script.Then([&](QWidget& d) {
    before = Snapshot(d);
    ChangeEverything(d, dir);
    Find<QPushButton>(d, "Button_save")->click();  // stores, writes, stays open
    // Taken after Save, so it holds what the file was written from. The reopened dialog is
    // compared against it.
    saved = Snapshot(d);
    Find<QPushButton>(d, "Button_ok")->click();
  });
  // The dialog runs inside this call, and the scripted step clicks through it before trigger
  // returns.
  w.Action("mi_fileConfig")->trigger();
  // The message is built only when the assertion fails, that is when unexpected has an element for
  // front to return.
  ASSERT_TRUE(script.unexpected.empty()) << script.unexpected.front();
  // All the new folders exist, so neither Save nor OK produced a message.
  EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{});
  // every control was changed, or the check below would prove nothing for it
  for (const auto& [name, value] : before) {
    if (name == "Edit_dirworking" || name == "Label_courierstyle" || name == "Label_hstyle")
      continue;
    // A control whose value stayed the same would let the round trip pass without testing it.
    EXPECT_NE(saved.at(name), value) << name << " did not change";
  }
  // a fresh program reads the file and shows the same in every control
  test::TestProgram fresh;
  // The fresh program reads only the file written by Save, through the same config folder. Nothing
  // is shared in memory with t.
  fresh.p.configDir = t.p.configDir;
  ASSERT_TRUE(config::ReadConfig(fresh.p, 1024, 768));
  const auto read = config::ConfigLines(fresh.p.config);
  const auto stored = config::ConfigLines(t.p.config);
  // Compares every line of the serialised config, so a field written but read back wrongly shows
  // the line it sits in.
  ASSERT_EQ(read.size(), stored.size());
  for (std::size_t i = 0; i < read.size(); ++i)
    EXPECT_EQ(read[i], stored[i]) << "line " << i + 1 << " after " << stored[i - 1];
  app::QtUi freshUi{fresh.p};
  Thh w2{fresh.p, freshUi};
  std::map<std::string, std::string> reopened;
  script.Then([&](QWidget& d) {
    reopened = Snapshot(d);
    // Cancel is used so that reopening writes nothing, and the fresh program reports it as
    // cancelled below.
    Find<QPushButton>(d, "Button_cancel")->click();
  });
  w2.Action("mi_fileConfig")->trigger();
  EXPECT_TRUE(fresh.p.cancel);
  for (const auto& [name, value] : saved) {
    // Skipped here as in the change check above.
    if (name == "Edit_dirworking") continue;
    EXPECT_EQ(reopened[name], value) << name;
  }
  EXPECT_EQ(fresh.p.config.titleBlockFlags, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(fresh.p.config.plotCommandCount, 3);
  EXPECT_EQ(fresh.p.config.fmt.dateCode, 4);  // "DD/MM/YYY" survives the file
}

TEST_F(ConfigDialog, OkTakesEffectAtOnce) {
  // Shown so that the window's layout resizes the client area when the resolution changes.
  w.show();
  QApplication::processEvents();
  script.Then([&](QWidget& d) {
    Find<QLineEdit>(d, "Edit_x")->setText("501");
    Find<QLineEdit>(d, "Edit_y")->setText("401");
    Find<QWidget>(d, "Panel_colour")->setProperty("colorRef", 0x00FF0000);
    Find<QRadioButton>(d, "RadioGroup_bildschirmgrafik_1")->setChecked(true);
    Find<QPushButton>(d, "Button_ok")->click();
  });
  w.Action("mi_fileConfig")->trigger();
  EXPECT_FALSE(t.p.cancel);
  // 501 typed, 500 stored, and the graphic state takes the new value at once, not only on the next
  // start.
  EXPECT_EQ(t.p.config.resX, 500);
  EXPECT_EQ(t.p.graphic.ResX, 500);
  EXPECT_EQ(t.p.graphic.BackgroundColor, 0x00FF0000);
  // Choosing the second item of the screen graphics group turns the colour display off.
  EXPECT_FALSE(t.p.graphic.ColorDisplay);
  // The resize reaches the client area only through the event loop.
  QApplication::processEvents();
  EXPECT_EQ(w.ClientArea()->size(), QSize(501, 401));
  EXPECT_FALSE(fs::exists(dir / "KV40.cfg"));  // OK writes nothing
}

// The report output offers the devices 1 to 7 in their order, each at its own number (the list
// once started with the second device and ended with a stale text).
TEST_F(ConfigDialog, TheReportOutputListsTheDevicesInTheirOrder) {
  std::vector<std::string> items;
  script.Then([&](QWidget& d) {
    auto* combo = Find<QComboBox>(d, "ComboBox_ausdruckdefault");
    for (int i = 0; i < combo->count(); ++i)
      items.push_back(combo->itemText(i).toStdString());
    // Index 2 is the third listed device, and it must arrive as the File device's own number.
    combo->setCurrentIndex(2);
    Find<QPushButton>(d, "Button_ok")->click();
  });
  w.Action("mi_fileConfig")->trigger();
  EXPECT_EQ(items,
            (std::vector<std::string>{"Bildschirm", "Textdrucker", "Datei", "Windows-Drucker",
                                      "externes Textprogramm", "TXT File (Excel, QPRO ...)",
                                      "HTML File (Netscape, Internet Explorer ...)"}));
  EXPECT_EQ(t.p.config.textDevice, report::DeviceNumber(report::Device::File));
}

TEST_F(ConfigDialog, ABadFolderIsNamedAndNothingStored) {
  script.Then([&](QWidget& d) {
    Find<QLineEdit>(d, "Edit_dirdbf")->setText(QString::fromStdString((dir / "fehlt").string()));
    Find<QLineEdit>(d, "Edit_zoomfaktor")->setText("3");
    // The folder check refuses both OK and Save, one message each, hence the two identical texts
    // below.
    Find<QPushButton>(d, "Button_ok")->click();  // refused: the dialog stays open
    Find<QPushButton>(d, "Button_save")->click();
    Find<QPushButton>(d, "Button_cancel")->click();
  });
  const std::string dbf = t.p.config.dbfDir;
  w.Action("mi_fileConfig")->trigger();
  EXPECT_EQ(t.ui.MessageTexts(), (std::vector<std::string>{"ungültiger DBF Ordner konfiguriert",
                                                           "ungültiger DBF Ordner konfiguriert"}));
  EXPECT_EQ(t.p.config.dbfDir, dbf);
  // Both the folder and the zoom factor 3 are dropped, because neither button got through and
  // Cancel ends the dialog.
  EXPECT_EQ(t.p.config.zoomFactor, 1.02L);
  EXPECT_FALSE(fs::exists(dir / "KV40.cfg"));
}

TEST_F(ConfigDialog, ImportFillsTheControlsOnlyAndAFailedImportChangesNothing) {
  model::Config other;
  other.zoomFactor = 1.5L;
  other.cadTextStyle = "FREMD";
  // A config file differing from the program's own in two fields, written in the same byte format
  // that Save produces.
  test::WriteBytes(dir / "ANDERS.cfg", config::ConfigBytes(other));
  const std::string configDir = t.p.configDir;
  // The answers are consumed in order, one per Import click: first the missing file, then the real
  // one.
  t.ui.AnswerOpenFile((dir / "fehlt.cfg").string()).AnswerOpenFile((dir / "ANDERS.cfg").string());
  script.Then([&](QWidget& d) {
    Find<QPushButton>(d, "Button_import")->click();  // a file that is not there
    // A failed import leaves the fields as the dialog showed them and only reports the unreadable
    // file.
    EXPECT_EQ(Find<QLineEdit>(d, "Edit_zoomfaktor")->text(), "1.02");
    Find<QPushButton>(d, "Button_import")->click();
    EXPECT_EQ(Find<QLineEdit>(d, "Edit_zoomfaktor")->text(), "1.5");
    EXPECT_EQ(Find<QLineEdit>(d, "Edit_cadfont")->text(), "FREMD");
    // Import fills only the controls. The program's config changes on OK, and Cancel below drops
    // it.
    EXPECT_EQ(t.p.config.zoomFactor, 1.02L);  // not stored before OK
    Find<QPushButton>(d, "Button_cancel")->click();
  });
  w.Action("mi_fileConfig")->trigger();
  EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{"Datei " + (dir / "fehlt.cfg").string() +
                                                          " kann nicht gelesen werden"});
  EXPECT_EQ(t.p.config.zoomFactor, 1.02L);
  EXPECT_EQ(t.p.config.cadTextStyle, "TXT8");
  // Importing from another folder does not move where the program keeps its own file.
  EXPECT_EQ(t.p.configDir, configDir);
}

TEST_F(ConfigDialog, ThePlotProgramDialogComposesItsLine) {
  struct Case {
    const char* name;
    std::function<void(QWidget&)> change;
    // An empty line means two things: the shown command line is not checked, and after OK the line
    // passed in must come back unchanged.
    std::string line;  // "" : the given line unchanged
  };
  const std::string tmp = (dir / "tmp").string() + "/";
  const Case cases[] = {
      {"OK without a change gives the line back", [](QWidget&) {}, ""},
      {"the initial values",
       [](QWidget& d) {
         // Typing a value and restoring it makes the dialog compose its line from the controls.
         // Unlike the first case, where OK returns the given line, this yields the line for the
         // initial settings.
         Find<QLineEdit>(d, "Edit_lpt")->setText("2");
         Find<QLineEdit>(d, "Edit_lpt")->setText("1");
       },
       "gravolt " + tmp + "gravolt /CHPL"},
      {"serial, COM 2",
       [](QWidget& d) {
         // The serial choice enables the COM field, disables the LPT one, and adds the device and
         // port switches.
         Find<QRadioButton>(d, "RadioGroup_d_0")->setChecked(true);
         EXPECT_TRUE(Find<QLineEdit>(d, "Edit_com")->isEnabled());
         EXPECT_FALSE(Find<QLineEdit>(d, "Edit_lpt")->isEnabled());
         Find<QLineEdit>(d, "Edit_com")->setText("2");
       },
       "gravolt " + tmp + "gravolt /CHPL /D1 /P2"},
      {"fitted scale",
       [](QWidget& d) {
         // A fitted scale has no value to type, so its field is disabled and "/M*" is written.
         Find<QCheckBox>(d, "CheckBox_scale")->setChecked(true);
         EXPECT_FALSE(Find<QLineEdit>(d, "Edit_scale")->isEnabled());
       },
       "gravolt " + tmp + "gravolt /CHPL /M*"},
      {"PostScript with a font",
       [](QWidget& d) {
         // The font choice is open only for PostScript output, the second item of the output
         // group.
         EXPECT_FALSE(Find<QComboBox>(d, "ComboBox_psfont")->isEnabled());
         Find<QRadioButton>(d, "RadioGroup_outcode_1")->setChecked(true);
         EXPECT_TRUE(Find<QComboBox>(d, "ComboBox_psfont")->isEnabled());
         Find<QComboBox>(d, "ComboBox_psfont")->setCurrentIndex(4);
       },
       "gravolt " + tmp + "gravolt /CPS /THelvetica"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One step per case, for the one dialog that the call below shows. The reference c stays valid
    // because the dialog runs within this iteration.
    script.Then([&](QWidget& d) {
      c.change(d);
      if (!c.line.empty()) {
        EXPECT_EQ(Find<QLabel>(d, "Label_commandline")->text().toStdString(), c.line);
      }
      Find<QPushButton>(d, "Button_ok")->click();
    });
    // A line not in the dialog's own form, so an unchanged result proves it was handed back and
    // not rebuilt.
    std::string line = "xdg-open gravolt.dxf";
    EXPECT_TRUE(config::gui::RunPlotProgramDialog(t.p, &w, line));
    EXPECT_EQ(script.shown.back(), "TForm_confgravolt");
    EXPECT_EQ(line, c.line.empty() ? "xdg-open gravolt.dxf" : c.line);
    EXPECT_FALSE(t.p.cancel);
  }
  // Cancelling returns false, leaves the line as it was and marks the program cancelled.
  script.ThenCancel();
  std::string line = "bleibt";
  EXPECT_FALSE(config::gui::RunPlotProgramDialog(t.p, &w, line));
  EXPECT_EQ(line, "bleibt");
  EXPECT_TRUE(t.p.cancel);
  EXPECT_TRUE(script.unexpected.empty());
}

TEST_F(ConfigDialog, ConfigWithoutASelectionEditsTheFirstPlotLine) {
  std::string first;
  std::string second;
  script.Then([&](QWidget& d) {
    auto* list = Find<QListWidget>(d, "ListBox_gravolt");
    // With no row selected, Edit has no line to work on. The plot program button falls back to the
    // first line.
    list->setCurrentRow(-1);
    Find<QPushButton>(d, "Button_editgravoltcommandline")->click();  // no line: nothing
    Find<QPushButton>(d, "Button_confgravolt")->click();
    first = list->item(0)->text().toStdString();
    second = list->item(1)->text().toStdString();
    Find<QPushButton>(d, "Button_cancel")->click();
  });
  // The second step is for the plot program dialog that Button_confgravolt opens while the first
  // step is still running.
  script.Then([](QWidget& d) {
    Find<QCheckBox>(d, "CheckBox_rotate")->setChecked(true);
    Find<QPushButton>(d, "Button_ok")->click();
  });
  w.Action("mi_fileConfig")->trigger();
  // Only the first line was rewritten, with the rotate switch that the second step checked. The
  // second line stays empty.
  EXPECT_EQ(first, "gravolt " + (dir / "tmp").string() + "/gravolt /CHPL /R");
  EXPECT_EQ(second, "");
  EXPECT_EQ(t.p.config.plotCommands[0], model::kDefaultPlotCommand);  // Abbrechen stored nothing
  EXPECT_TRUE(t.ui.prompts().empty());                                // "Edit" asked nothing
}

}  // namespace
}  // namespace kv40::app
