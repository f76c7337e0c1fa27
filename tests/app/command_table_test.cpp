// Commands of the menu table run without a window: the Dokument menu, the OLE menu and
// Help → History, each through its table entry.
#include "app/command_table.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/captions.h"
#include "app/menu_captions.h"
#include "model/input_file.h"
#include "model/message_log.h"
#include "support/quiet_shell.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {
namespace fs = std::filesystem;

const fs::path kData = KV40_SOURCE_DATA_DIR;

// Answers the change dialog with OK or Abbrechen; records refreshes and item states.
struct DocuShell final : test::QuietShell {
  void Refresh() override { ++refreshes; }
  void SetItemEnabled(const std::string& name, bool on) override {
    items.push_back(name + (on ? " on" : " off"));
  }
  std::optional<docu::ChangeEntryForm> EditChangeEntryForm(
      const docu::ChangeEntryForm& shown) override {
    if (!ok) return std::nullopt;
    docu::ChangeEntryForm f = shown;
    f.changeText = "geändert";
    return f;
  }
  std::optional<docu::DocumentsForm> EditDocumentsForm(const docu::DocumentsForm& shown) override {
    if (!ok) return std::nullopt;
    return shown;
  }
  bool ok = true;
  int refreshes = 0;
  std::vector<std::string> items;
};

void RunItem(const char* name, Program& p, Shell& shell) {
  for (const MenuEntry& e : CommandTable()) {
    if (std::string(e.name) != name) continue;
    ASSERT_NE(e.handler, nullptr) << name;
    RunCommand(e, p, shell);
    return;
  }
  FAIL() << name << " not in the table";
}

// The key after "&" in lower case (UTF-8), or "" when the caption has none.
std::string AccessKey(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;  // "&&" is a plain "&"
      continue;
    }
    const auto lead = static_cast<unsigned char>(caption[i + 1]);
    if (lead < 0x80) return std::string(1, static_cast<char>(std::tolower(lead)));
    std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::string key = caption.substr(i + 1, n);
    // Latin-1 capitals (U+00C0..U+00DE, but U+00D7) and their small letters are one key
    if (key.size() == 2 && static_cast<unsigned char>(key[0]) == 0xC3) {
      const auto second = static_cast<unsigned char>(key[1]);
      if (second >= 0x80 && second <= 0x9E && second != 0x97)
        key[1] = static_cast<char>(second + 0x20);
    }
    return key;
  }
  return "";
}

// The text a caption shows: without its access-key marks, and without the letter of a key
// in brackets ("파일(&F)"), which is there for the key only.
std::string Shown(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  std::string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i >= 1 && i + 1 < plain.size() && plain[i - 1] == '(' && plain[i + 1] == ')') continue;
    out += plain[i];
  }
  return out;
}

// An access key belongs to one item of a menu: a second press never runs another command
// (Alt+O once opened both "Dokument" and "OLE"). The menu bar's titles are one menu too. The
// texts stay those of the captions; only the marks move.
TEST(CommandTable, AccessKeysAreUniqueInEveryMenuAndLanguage) {
  test::TestProgram t;
  // the recent-file items ("&1 ...") show while their entries are set
  t.p.recentFiles = {"/daten/a.k40", "/daten/b.k40", "/daten/c.k40", "/daten/d.k40"};
  model::AddMessage(t.p.connection.log, "Warnung: eine");
  const auto table = CommandTable();
  for (int language = 1; language <= kLanguageCount; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    LoadMenuCaptions(t.p, language);
    LoadTermCaptions(t.p, language);
    const std::vector<std::string> captions = MenuCaptions(t.p);
    ASSERT_EQ(captions.size(), table.size());
    // parents[level]: the menu whose items are at that level (-1: the menu bar)
    std::map<std::size_t, std::map<std::string, std::string>> keysOf;
    std::vector<std::size_t> parents(4, static_cast<std::size_t>(-1));
    int keys = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
      const MenuEntry& e = table[i];
      if (IsMenu(table, i)) parents[static_cast<std::size_t>(e.level) + 1] = i;
      if (IsSeparator(e)) continue;
      const std::string& caption = captions[i];
      EXPECT_EQ(Shown(caption), Shown(e.caption(t.p)));
      EXPECT_EQ(MenuCaption(t.p, e.name), caption);
      const std::string key = AccessKey(caption);
      if (key.empty()) continue;
      ++keys;
      auto& menuKeys = keysOf[parents[static_cast<std::size_t>(e.level)]];
      const auto [it, added] = menuKeys.emplace(key, caption);
      EXPECT_TRUE(added) << "Alt+" << key << ": \"" << it->second << "\" and \"" << caption << "\"";
    }
    EXPECT_GT(keys, 75);  // nearly every item keeps a key
  }
  // German: the first comer keeps its key
  LoadMenuCaptions(t.p, 1);
  LoadTermCaptions(t.p, 1);
  EXPECT_EQ(MenuCaption(t.p, "mi_documentation"), "D&okument");
  EXPECT_EQ(MenuCaption(t.p, "mi_Ole"), "O&LE");
  EXPECT_EQ(MenuCaption(t.p, "mi_Document2"), "Dokument &2");
}

TEST(CommandTable, DokumentMenu) {
  struct Case {
    const char* item;
    bool ok;
    int changesBefore;
    int changesAfter;
    bool modified;
    int refreshes;
    std::size_t shownLists;
  };
  const Case cases[] = {
      {"mi_docuNewChange", true, 0, 1, true, 1, 1},
      {"mi_docuNewChange", false, 0, 0, false, 0, 0},
      {"mi_docuModifyChanges", true, 1, 1, true, 1, 1},
      {"mi_docuModifyChanges", false, 1, 1, false, 0, 0},
      {"mi_docudeleteChange", true, 2, 1, true, 1, 1},
      {"mi_docudeleteChange", false, 2, 2, false, 0, 0},  // "Nein" to the question
      {"mi_docuShowChanges1", true, 1, 1, false, 0, 1},
      {"mi_DocumentSetup", true, 0, 0, true, 0, 0},
      {"mi_DocumentSetup", false, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.ok ? " OK" : " Abbrechen"));
    test::TempDir dir;
    test::TestProgram t;
    t.p.config.tempDir = dir.path().string() + "/";
    t.p.docu.changeCount = c.changesBefore;
    DocuShell shell;
    shell.ok = c.ok;
    if (std::string(c.item) == "mi_docudeleteChange") t.ui.AnswerYesNo(c.ok);
    RunItem(c.item, t.p, shell);
    EXPECT_EQ(t.p.docu.changeCount, c.changesAfter);
    EXPECT_EQ(t.p.modified, c.modified);
    EXPECT_EQ(shell.refreshes, c.refreshes);
    EXPECT_EQ(t.desktop.shown.size(), c.shownLists);
  }
}

TEST(CommandTable, UnsavedChangesStayModifiedAfterShowingTheList) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.config.tempDir = dir.path().string() + "/";
  t.p.modified = true;
  DocuShell shell;
  RunItem("mi_docuShowChanges1", t.p, shell);
  EXPECT_TRUE(t.p.modified);
}

TEST(CommandTable, StartExcelEnablesTheExport) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.config.tempDir = dir.path().string() + "/";
  t.p.dataDir = dir.path().string() + "/";
  DocuShell shell;
  RunItem("mi_OleStartExcel", t.p, shell);  // nothing saved yet
  EXPECT_TRUE(shell.items.empty());
  test::WriteBytes(dir / "w.k40", test::ReadBytes(kData / "beispiel1.k40"));
  t.p.currentFile = "w";
  RunItem("mi_OleStartExcel", t.p, shell);
  EXPECT_EQ(shell.items, std::vector<std::string>{"mi_OleExportExcel on"});
  EXPECT_TRUE(fs::exists(dir / "w.xlsx"));
}

TEST(CommandTable, HistoryOnTheTextScreen) {
  test::TestProgram t;
  DocuShell shell;
  RunItem("mi_helpHistory", t.p, shell);
  const auto shown = t.ui.Of(test::PromptKind::TextScreen);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "History");
  ASSERT_FALSE(shown[0].items.empty());
  EXPECT_EQ(shown[0].items[0], "KV40   Passverzahnung DIN 5482 - Versionsgeschichte");
}

}  // namespace
}  // namespace kv40::app
