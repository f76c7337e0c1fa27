// The main window through its real widgets under the offscreen platform: menu from the
// command table, captions in every language, file commands, edit commands, recent files.
#include "gui/app/main_window.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/captions.h"
#include "app/command_table.h"
#include "app/commands.h"
#include "app/drawing_commands.h"
#include "app/menu_captions.h"
#include "base/text_file.h"
#include "cad/production_layout.h"
#include "calc/driver.h"
#include "config/config_file.h"
#include "gui/app/main_window_fixture.h"
#include "gui/app/qt_ui.h"
#include "gui/app/shell_dialog_script.h"
#include "gui/model/dialog_driver.h"
#include "help/show_help.h"
#include "model/input_file.h"
#include "model/message_log.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "tables/table_access.h"

namespace kv40::app {
namespace {
namespace fs = std::filesystem;

const fs::path kData = KV40_SOURCE_DATA_DIR;

// The main window on a program whose dialogs are the real Qt ones.
struct Window : test::MainWindowFixture {
  // beispiel1.k40, calculated, as the current file
  void LoadSample() {
    model::LoadInputFile(t.p, (kData / "beispiel1.k40").string());
    ASSERT_FALSE(t.p.cancel);
  }
};

// The texts the graphic window's display list holds.
std::vector<std::string> PictureTexts(const app::Program& p) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < p.graphic.displayList.size(); ++i) {
    const auto r = p.graphic.displayList[i];
    if (!r.text.empty()) texts.emplace_back(r.text);
  }
  return texts;
}

// The calculated state of the sample, to compare with.
model::SpecState CalculatedSample() {
  test::TestProgram ref;
  model::LoadInputFile(ref.p, (kData / "beispiel1.k40").string());
  calc::RecalcAll(ref.p.connection, ref.p.fmt(), ref.p.cancel);
  return ref.p.connection;
}

// Results as they are before any calculation ran on the sample.
void ForgetResults(app::Program& p) {
  p.connection.W = {};
  p.connection.MdR = {};
  model::ResetMessages(p.connection.log);
  model::AddMessage(p.connection.log, "Warnung: alt");
}

TEST(ShellMainWindow, SaveWithoutFileNameIsSaveAs) {
  Window f;
  f.LoadSample();
  f.t.p.currentFile.clear();
  f.t.p.modified = true;
  f.w->Refresh();  // a drawing with its status line (date, program, file) on screen
  const std::string path = (f.dir / "neu.k40").string();
  test::DialogScript script;
  script.Then([&](QWidget& w) {
    auto* dlg = qobject_cast<QFileDialog*>(&w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->objectName(), "SaveDialog");
    EXPECT_EQ(dlg->nameFilters(), QStringList{"*.k40"});
    EXPECT_EQ(dlg->directory().absolutePath().toStdString(), f.dir.path().string());
    // typed into the name field, as the user does (selectFile leaves a focused field alone)
    auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path));
    QMetaObject::invokeMethod(dlg, &QDialog::accept);
  });
  f.Trigger("mi_FileSave");
  EXPECT_EQ(script.shown, std::vector<std::string>{"SaveDialog"});
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(f.t.p.currentFile, "neu");
  EXPECT_FALSE(f.t.p.modified);
  EXPECT_EQ(f.w->windowTitle().toStdString(), "KV40   Passverzahnung DIN 5482  -  neu.k40");
  // the picture's status line names the file it is now stored in
  const std::vector<std::string> texts = PictureTexts(f.t.p);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [&](const std::string& t) { return t.ends_with(" - " + path); }));
  EXPECT_EQ(f.t.p.recentFiles[0], path);
  EXPECT_TRUE(f.A("mi_file1")->isVisible());

  // Save again: no dialog, no question
  f.t.p.modified = true;
  f.Trigger("mi_FileSave");
  EXPECT_EQ(script.shown.size(), 1u);
  EXPECT_FALSE(f.t.p.modified);
}

TEST(ShellMainWindow, CancelledDialogsStillCalculate) {
  struct Case {
    const char* name;
    const char* item;
    const char* firstDialog;
    bool modified;  // afterwards
  };
  const Case cases[] = {
      // the other dialogs of the Quick input do not come
      {"first dialog of the Quick input", "mi_editquick", "TForm_kveingabetext", true},
      {"material dialog", "mi_EditMaterial", "TForm_kvwst", false},
  };
  const model::SpecState expected = CalculatedSample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window f;
    f.LoadSample();
    f.t.p.modified = false;
    ForgetResults(f.t.p);
    test::DialogScript script;
    script.ThenCancel();
    f.Trigger(c.item);
    EXPECT_EQ(script.shown, std::vector<std::string>{c.firstDialog});
    EXPECT_TRUE(script.unexpected.empty());
    EXPECT_FALSE(f.t.p.cancel);
    EXPECT_EQ(f.t.p.modified, c.modified);
    EXPECT_EQ(f.t.p.connection.W[1], expected.W[1]);
    EXPECT_EQ(f.t.p.connection.MdR[2], expected.MdR[2]);
    EXPECT_EQ(f.t.p.connection.log.messageCount, expected.log.messageCount);
  }
}

TEST(ShellMainWindow, RecentFileThatWasDeletedDisappearsWithItsNotice) {
  Window f;
  const std::string gone = (f.dir / "geloescht.k40").string();
  const std::string kept = (f.dir / "da.k40").string();
  fs::copy_file(kData / "beispiel1.k40", kept);
  f.t.p.recentFiles = {gone, kept, "", ""};
  f.w->UpdateTitle();
  EXPECT_TRUE(f.A("mi_file1")->isVisible());
  EXPECT_EQ(f.A("mi_file1")->text().toStdString(), "&1 " + gone);

  std::string notice;
  test::DialogScript script;
  script.Then([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(box, nullptr);
    notice = box->text().toStdString();
    box->accept();
  });
  f.Trigger("mi_file1");
  EXPECT_EQ(notice, "File " + gone + " not found !");
  EXPECT_EQ(f.A("mi_file1")->text().toStdString(), "&1 " + kept);
  EXPECT_TRUE(f.A("mi_file1")->isVisible());
  EXPECT_FALSE(f.A("mi_file2")->isVisible());

  // the one left opens the file
  f.Trigger("mi_file1");
  EXPECT_EQ(script.shown.size(), 1u);
  EXPECT_EQ(f.t.p.currentFile, "da");
  EXPECT_EQ(f.w->windowTitle().toStdString(), "KV40   Passverzahnung DIN 5482  -  da.k40");
  EXPECT_EQ(f.t.p.connection.z[1], CalculatedSample().z[1]);
}

std::string Plain(const QString& caption) {
  return QString(caption).remove('&').toStdString();
}

TEST(ShellMainWindow, MessageCountInTheViewMenuAndTheStatusLine) {
  Window f;
  QAction* item = f.A(kErrorItemName);
  auto* said = f.w->findChild<QLabel*>("Label_messages");
  auto* list = f.w->findChild<QPushButton*>("Button_messages");
  ASSERT_NE(said, nullptr);
  ASSERT_NE(list, nullptr);
  f.w->Refresh();
  EXPECT_EQ(Plain(item->text()), "Fehlermeldungen (0)");
  EXPECT_FALSE(item->isEnabled());
  EXPECT_EQ(said->text().toStdString(), "");
  EXPECT_TRUE(list->isHidden());
  for (const char* m : {"Warnung: a", "Warnung: b", "Fehler : c", "Fehler : d", "Warnung: e"})
    model::AddMessage(f.t.p.connection.log, m);
  f.w->Refresh();
  EXPECT_EQ(Plain(item->text()), "Fehlermeldungen (5)");
  EXPECT_TRUE(item->isEnabled());
  // not fatal: the picture stays a drawing, the status line says how many
  EXPECT_EQ(said->text().toStdString(), "5 Meldungen");
  EXPECT_FALSE(list->isHidden());
  EXPECT_EQ(Plain(list->text()), "Fehlermeldungen ...");
}

// A failed edit says so at once: the graphic window shows the messages instead of the old
// picture, the status line the count, and the message list with cause and remedy is one
// click away.
TEST(ShellMainWindow, AFailedEditShowsTheMessageList) {
  Window f;
  f.LoadSample();
  test::DialogScript script;
  script.Then([&](QWidget& w) {
    auto* z = w.findChild<QLineEdit*>("Edit_z");
    ASSERT_NE(z, nullptr);
    z->setText("30");  // no DIN 5482 row of that module has 30 teeth
    // and the block leaves no tool tip for a root radius: the fields take 0, the
    // calculation refuses the block
    for (const char* name : {"Edit_r1", "Edit_r2"}) {
      auto* r = w.findChild<QLineEdit*>(name);
      ASSERT_NE(r, nullptr);
      r->setText("0");
    }
    auto* ok = w.findChild<QAbstractButton*>("Button_ok");
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  f.Trigger("mi_editabmessungen");
  EXPECT_EQ(script.shown, std::vector<std::string>{"TForm_kv40geo"});
  const model::MessageLog& log = f.t.p.connection.log;
  ASSERT_TRUE(log.fatal);
  ASSERT_GT(log.messageCount, 0);
  const std::vector<std::string> texts = PictureTexts(f.t.p);
  ASSERT_GE(texts.size(), static_cast<std::size_t>(log.messageCount) + 2);
  EXPECT_EQ(texts[0], "Berechnung abgebrochen - " + std::to_string(log.messageCount) +
                          (log.messageCount == 1 ? " Meldung:" : " Meldungen:"));
  for (int i = 1; i <= log.messageCount; ++i)
    EXPECT_EQ(texts[static_cast<std::size_t>(i)], std::to_string(i) + ".  " + log.Message(i));
  EXPECT_EQ(texts.back(), "Ursache und Abhilfe: \"Fehlermeldungen ...\" unten rechts");
  auto* said = f.w->findChild<QLabel*>("Label_messages");
  EXPECT_EQ(said->text().toStdString(),
            "Berechnung abgebrochen: " + std::to_string(log.messageCount) +
                (log.messageCount == 1 ? " Meldung" : " Meldungen"));

  // one click: the list of the messages, each with cause and remedy
  std::string title;
  script.Then([&](QWidget& w) {
    title = w.windowTitle().toStdString();
    QMetaObject::invokeMethod(qobject_cast<QDialog*>(&w), &QDialog::reject);
  });
  f.w->findChild<QPushButton*>("Button_messages")->click();
  EXPECT_EQ(script.shown.size(), 2u);
  EXPECT_TRUE(script.unexpected.empty());
  EXPECT_FALSE(f.t.p.cancel);
}

// A start draws its picture before it builds the window: in the configured language, which the
// window then shows from the start, the same picture the window would draw in that language.
TEST(ShellMainWindow, TheStartPictureComesFirstInTheConfiguredLanguage) {
  test::GuiApp();
  test::TempDir dir;
  test::TestProgram t;
  QtUi ui{t.p};
  t.p.ui = &ui;
  t.p.configDir = t.p.config.tempDir = t.p.dataDir = dir.path().string() + "/";
  t.p.config.language = kEnglish;
  model::LoadInputFile(t.p, (kData / "beispiel1.k40").string());
  t.p.startedWithFile = true;
  DrawStartPicture(t.p);
  const std::vector<std::string> drawn = PictureTexts(t.p);
  Thh w(t.p, ui);

  Window f;
  f.LoadSample();
  SetLanguage(f.t.p, *f.w, kEnglish);
  ShowProductionView(f.t.p, static_cast<int>(cad::ProductionEntry::Tables));
  const std::vector<std::string> expected = PictureTexts(f.t.p);
  for (const char* menu : {"mi_file", "mi_View"}) {
    EXPECT_EQ(w.Menu(menu)->title(), f.w->Menu(menu)->title()) << menu;
  }
  EXPECT_EQ(w.Menu("mi_file")->title().toStdString(), "&File");
  // a term of the connection, from the other vocabulary
  EXPECT_EQ(w.Action("mi_viewtabellewelle")->text(), f.w->Action("mi_viewtabellewelle")->text());
  EXPECT_EQ(w.Action("mi_viewtabellewelle")->text().toStdString(), "&Shaft");
  ASSERT_GT(drawn.size(), 40u);
  EXPECT_EQ(drawn, expected);  // the status line's time too: both programs run on a fixed clock
  EXPECT_FALSE(t.p.cancel);
}

TEST(ShellMainWindow, KoreanThenFrenchKeepsTheKoreanTerms) {
  test::GuiApp();
  ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Korean).isEmpty())
      << "no font with Korean letters installed";
  Window f;
  f.Trigger("mi_helplanguageKorea");
  EXPECT_EQ(f.w->Menu("mi_file")->title().toStdString(), "파일(&F)");
  EXPECT_EQ(f.w->Menu("mi_helplanguage")->title().toStdString(), "메뉴 언어(&L)");
  // "축(&a) + 허브(&H)" above it has the key a
  EXPECT_EQ(f.A("mi_viewtabellewelle")->text().toStdString(), "축(&B)");
  EXPECT_EQ(f.t.p.config.language, kKorean);
  // the menus measure their Korean texts with a font that has the letters
  const QStringList korean = QFontDatabase::families(QFontDatabase::Korean);
  const QFont font = QApplication::font();
  const QStringList families = font.families();
  EXPECT_TRUE(korean.contains(QFontInfo(font).family()) ||
              std::any_of(families.begin(), families.end(),
                          [&](const QString& family) { return korean.contains(family); }))
      << families.join(", ").toStdString();

  SetLanguage(f.t.p, *f.w, kFrench);  // French is offered by the configuration only
  EXPECT_EQ(f.w->Menu("mi_file")->title().toStdString(), "&Fichier");
  EXPECT_EQ(f.w->Menu("mi_View")->title().toStdString(), "&Présentation");
  EXPECT_EQ(f.A("mi_viewtabellewelle")->text().toStdString(), "축(&B)");
  EXPECT_EQ(f.A("mi_viewtabellewellenabe")->text().toStdString(), "축(&a) + 허브(&H)");
  EXPECT_EQ(f.A("mi_editLast")->text().toStdString(), "하중(&L)");
}

TEST(ShellMainWindow, CommandTableWalk) {
  Window f;
  // recent-file items are hidden, and so disabled, while their entries are empty
  f.t.p.recentFiles = {"/daten/a.k40", "/daten/b.k40", "/daten/c.k40", "/daten/d.k40"};
  f.w->UpdateTitle();
  const auto table = CommandTable();
  std::set<std::string> names;
  std::set<std::string> shortcuts;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuEntry& e = table[i];
    SCOPED_TRACE(e.name);
    if (*e.name == '\0') {
      EXPECT_TRUE(IsSeparator(e));
      continue;
    }
    EXPECT_TRUE(names.insert(e.name).second) << "object name twice";
    if (IsMenu(table, i)) {
      EXPECT_NE(f.w->Menu(e.name), nullptr);
      EXPECT_EQ(e.handler, nullptr);
      continue;
    }
    QAction* a = f.A(e.name);
    if (a == nullptr || IsSeparator(e)) continue;
    // a command either works or waits, disabled, for the part of the program it needs
    if (e.handler == nullptr) {
      EXPECT_STRNE(e.waitsFor, "");
      EXPECT_FALSE(a->isEnabled());
    } else if (std::string_view(e.name) != kErrorItemName &&
               std::string_view(e.name) != kOleExportName) {
      EXPECT_TRUE(a->isEnabled());
    }
    EXPECT_EQ(a->shortcut(), QKeySequence(QString(e.shortcut)));
    if (*e.shortcut != '\0') {
      EXPECT_TRUE(shortcuts.insert(e.shortcut).second) << e.shortcut;
    }
  }
  EXPECT_EQ(shortcuts, (std::set<std::string>{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Shift+F1",
                                              "Shift+F2", "Shift+F3", "Shift+F4"}));

  for (int language = 1; language <= kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    SetLanguage(f.t.p, *f.w, language);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const MenuEntry& e = table[i];
      if (IsSeparator(e)) continue;
      SCOPED_TRACE(e.name);
      const std::string caption = e.caption(f.t.p);
      EXPECT_FALSE(caption.empty());
      EXPECT_NE(caption.front(), ' ');
      EXPECT_NE(caption.back(), ' ');
      EXPECT_EQ(caption.find("  "), std::string::npos);
      const QString shown =
          IsMenu(table, i) ? f.w->Menu(e.name)->title() : f.w->Action(e.name)->text();
      // with one access key per item of a menu (app/menu_captions.h)
      EXPECT_EQ(shown.toStdString(), MenuCaptions(f.t.p)[i]);
    }
  }
}

// View → Ausdruck and View → Fehlermeldungen hand their report to the text window.
TEST(ShellMainWindow, ViewItemsShowTheirReportInTheTextWindow) {
  struct Case {
    const char* item;
    std::vector<std::string> contains;
  };
  const Case cases[] = {
      {"mi_viewausdruckAbmessungen", {"Teilkreisdurchmesser"}},
      {"mi_viewausdruckFestigkeit", {"FESTIGKEIT NACH NIEMANN (2005)"}},
      {"mi_viewausdruckAbmessungenFestigkeit",
       {"Teilkreisdurchmesser", "FESTIGKEIT NACH NIEMANN (2005)"}},
      {"mi_viewausdruckformelniemann", {"FESTIGKEIT NACH NIEMANN (2005)"}},
      {"mi_viewausdruckauszug", {"DIN 5480"}},
      {kErrorItemName, {"BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN", "Warnung: erfunden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Window f;
    f.LoadSample();
    model::AddMessage(f.t.p.connection.log, "Warnung: erfunden");
    f.w->Refresh();
    f.t.desktop.shown.clear();
    f.Trigger(c.item);
    ASSERT_EQ(f.t.desktop.shown.size(), 1u);
    const auto read = base::ReadTextFile(f.t.desktop.shown[0]);
    ASSERT_TRUE(read.text.has_value());
    std::string all;
    for (const std::string& line : read.text->lines)
      all += line + "\n";
    for (const std::string& text : c.contains)
      EXPECT_NE(all.find(text), std::string::npos) << text;
  }
}

// Closing the window asks about unsaved inputs; a cancel keeps it open. Nothing in the
// temporary folder is deleted: "$*.dx$" files there are the user's logo blocks or belong to
// another running program.
TEST(ShellMainWindow, CloseQueryKeepsTheWindowAndTheTemporaryFiles) {
  Window f;
  const fs::path tmp = f.dir / "tmp";
  fs::create_directory(tmp);
  f.t.p.config.tempDir = tmp.string() + "/";
  for (const char* name : {"$1.dx$", "$welle.dx$", "a.dx$", "$1.txt", "$.dx$"})
    test::WriteBytes(tmp / name, "x");
  f.w->show();
  f.t.p.modified = true;
  test::DialogScript script;
  script.ThenCancel();
  script.Then([](QWidget& d) {
    d.findChild<QRadioButton*>("RadioButton_ja")->setChecked(true);
    d.findChild<QPushButton*>("Button_ok")->click();
  });
  EXPECT_FALSE(f.w->close());
  EXPECT_TRUE(f.w->isVisible());
  EXPECT_TRUE(fs::exists(tmp / "$1.dx$"));
  EXPECT_TRUE(f.t.p.modified);

  EXPECT_TRUE(f.w->close());
  EXPECT_FALSE(f.w->isVisible());
  EXPECT_EQ(script.shown, (std::vector<std::string>{"Tin_janeindialog", "Tin_janeindialog"}));
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(tmp))
    left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"$1.dx$", "$welle.dx$", "a.dx$", "$1.txt", "$.dx$"}));
}

TEST(ShellMainWindow, AboutShowsTheTitleAndVersion) {
  Window f;
  std::string text;
  test::DialogScript script;
  script.Then([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "KV40");
    text = box->text().toStdString();
    box->accept();
  });
  f.Trigger("mi_HelpAbout");
  EXPECT_EQ(text, "KV40   Passverzahnung DIN 5482\n\nVersion 1.3 für Linux");
}

// The items' help hints come after the window's first paint, or earlier when a menu opens or a
// command runs: whichever comes first, every item shows its hint of the start.
TEST(ShellMainWindow, ItemHintsComeBeforeAnyoneCanSeeThem) {
  struct Case {
    const char* name;
    std::function<void(Window&)> first;
  };
  const Case cases[] = {
      {"a menu opens", [](Window& f) { emit f.w->Menu("mi_View")->aboutToShow(); }},
      {"a command runs by its shortcut", [](Window& f) { f.Trigger("mi_helplanguageDeutsch"); }},
      {"the window is painted",
       [](Window& f) {
         f.w->show();
         const QString about = QString::fromStdString(help::HelpText(f.t.p, 4540));
         for (int i = 0; i < 100 && f.A("mi_HelpAbout")->toolTip() != about; ++i)
           QApplication::processEvents(QEventLoop::AllEvents, 10);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Window f;
    c.first(f);
    int hinted = 0;
    for (const MenuEntry& e : CommandTable()) {
      if (IsSeparator(e) || e.handler == nullptr || e.help == 0) continue;
      SCOPED_TRACE(e.name);
      EXPECT_EQ(f.A(e.name)->toolTip().toStdString(), help::HelpText(f.t.p, e.help));
      ++hinted;
    }
    EXPECT_GT(hinted, 50);
  }
  // without hints asked for, an item shows none
  test::TestProgram quiet;
  quiet.p.config.helpLevel = 0;
  QtUi ui{quiet.p};
  quiet.p.ui = &ui;
  Thh w(quiet.p, ui);
  emit w.Menu("mi_Help")->aboutToShow();
  EXPECT_NE(w.Action("mi_HelpAbout")->toolTip().toStdString(), help::HelpText(quiet.p, 4540));
}

// The table browser is made when a table is first shown, as a dialog of the window, and stays.
TEST(ShellMainWindow, TheOneTableBrowserComesWithTheFirstTable) {
  Window f;
  f.t.p.config.dbfDir = config::BundledDataDir();
  QDialog* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(tables::OpenTableFile(f.t.p, tables::TablePath(f.t.p, "din5482.dbf")));
    model::gui::test_driver::WithDialog([&] { tables::Browse(f.t.p, "CLOSE", 1); },
                                        [&](QDialog& d) {
                                          EXPECT_EQ(d.objectName().toStdString(), "Tdbf4");
                                          EXPECT_EQ(d.parent(), f.w.get());
                                          if (first == nullptr) first = &d;
                                          EXPECT_EQ(&d, first);
                                        });
    tables::CloseTable(f.t.p);
  }
}

}  // namespace
}  // namespace kv40::app
