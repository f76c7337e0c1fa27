// The help-image manager: the first image at once, browsing, and every edit of the index.
#include "help/image_manager.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::help {
namespace {

// Answers the manager's window from a queue and records what it showed.
struct ScriptedWindow final : HelpImageWindow {
  // Records each call's items and preselection, then returns the next scripted answer; once the
  // queue is empty it answers Ok with selection 0, so every script in effect ends with Ok.
  ImageChoice Show(const std::vector<std::string>& items, int selected) override {
    shown.push_back(items);
    preselected.push_back(selected);
    if (answers.empty()) return {ImageAction::Ok, 0};
    const ImageChoice c = answers.front();
    answers.pop_front();
    return c;
  }
  std::deque<ImageChoice> answers;
  std::vector<std::vector<std::string>> shown;
  std::vector<int> preselected;
};

// Each test gets a fresh temporary folder as the plot directory, an index with two entries and
// three plot files; "Zwei.PLT" differs in case from its index name "zwei".
struct Manager : ::testing::Test {
  Manager() {
    t.p.config.pltDir = dir.path().string() + "/";
    t.p.help.imageWindow = &window;
    // Index lines are quoted name and information pairs ending in CRLF, and EditsTheIndex compares
    // the whole file byte for byte against this form.
    test::WriteBytes(dir / "kv40.dbh", "\"eins\",\"Erstes\"\r\n\"zwei\",\"Zweites\"\r\n");
    test::WriteBytes(dir / "eins.plt", "PU0,0;PD40,0;");
    test::WriteBytes(dir / "Zwei.PLT", "PU0,0;PD0,80;");
    test::WriteBytes(dir / "drei.plt", "PU0,0;CI40;");
  }
  std::string Index() const { return test::ReadBytes(dir / "kv40.dbh"); }
  // True only when the display list holds exactly this record string.
  bool Drawn(const std::string& record) const {
    const auto lines = t.p.graphic.displayList.Lines();
    return std::find(lines.begin(), lines.end(), record) != lines.end();
  }
  test::TempDir dir;
  test::TestProgram t;
  ScriptedWindow window;
};

TEST_F(Manager, ShowsTheFirstImageThenTheChosenOnes) {
  // One Show of entry 2, then the empty queue's Ok: the window is shown twice, preselecting 1 and
  // then 2.
  window.answers = {{ImageAction::Show, 2}};
  ManageHelpImages(t.p);
  // Entry 2's file is found although its name on disk is "Zwei.PLT".
  EXPECT_TRUE(Drawn("4;0;0;0;2"));  // zwei.plt, found without regard to case
  ASSERT_EQ(window.shown.size(), 2u);
  EXPECT_EQ(window.shown[0], (std::vector<std::string>{"eins    : Erstes", "zwei    : Zweites"}));
  EXPECT_EQ(window.preselected, (std::vector<int>{1, 2}));  // the image shown last
  EXPECT_EQ(t.p.helpContext, kManagerHelp);
  EXPECT_FALSE(t.p.cancel);
}

TEST_F(Manager, EditsTheIndex) {
  struct Case {
    const char* name;
    ImageChoice choice;
    std::function<void(test::ScriptedUi&)> answers;
    std::string index;
  };
  const Case cases[] = {
      {"new: a plot file and its information are appended",
       {ImageAction::New, 0},
       [this](test::ScriptedUi& ui) {
         // New asks for a plot file and then its information text; the index name "drei" comes
         // from the file's name.
         ui.AnswerOpenFile((dir / "drei.plt").string()).AnswerText("Drittes");
       },
       "\"eins\",\"Erstes\"\r\n\"zwei\",\"Zweites\"\r\n\"drei\",\"Drittes\"\r\n"},
      {"insert before the selected entry",
       {ImageAction::Insert, 2},
       [this](test::ScriptedUi& ui) {
         ui.AnswerOpenFile((dir / "drei.plt").string()).AnswerText("Drittes");
       },
       "\"eins\",\"Erstes\"\r\n\"drei\",\"Drittes\"\r\n\"zwei\",\"Zweites\"\r\n"},
      {"change name and information",
       {ImageAction::Change, 1},
       [](test::ScriptedUi& ui) { ui.AnswerText("eins2").AnswerText("Neu"); },
       "\"eins2\",\"Neu\"\r\n\"zwei\",\"Zweites\"\r\n"},
      {"delete after Yes",
       {ImageAction::Delete, 1},
       [](test::ScriptedUi& ui) { ui.AnswerYesNoCancel(model::Answer::Yes); },
       "\"zwei\",\"Zweites\"\r\n"},
      {"No to the delete question changes nothing and ends",
       {ImageAction::Delete, 1},
       [](test::ScriptedUi& ui) { ui.AnswerYesNoCancel(model::Answer::No); },
       "\"eins\",\"Erstes\"\r\n\"zwei\",\"Zweites\"\r\n"},
      {"a cancelled question changes nothing",
       {ImageAction::New, 0},
       [this](test::ScriptedUi& ui) {
         ui.AnswerOpenFile((dir / "drei.plt").string()).Cancel(test::PromptKind::EnterText);
       },
       "\"eins\",\"Erstes\"\r\n\"zwei\",\"Zweites\"\r\n"},
  };
  // Taken once, so each case can start from the same two-entry index.
  const std::string original = Index();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the index first, because the previous case may have changed it.
    test::WriteBytes(dir / "kv40.dbh", original);
    // One window choice per case; the following Ok from the empty queue ends the manager.
    window.answers = {c.choice};
    c.answers(t.ui);
    ManageHelpImages(t.p);
    EXPECT_EQ(Index(), c.index);
    // No scripted answer may be left over, or it would be consumed by the next case.
    EXPECT_EQ(t.ui.Pending(), 0u);
  }
}

// With no entry selected in the window the list asks for one: it offers the entries, each
// under its own number (they once came one place late, the first item a stale text).
TEST_F(Manager, WithoutASelectionTheListOffersTheEntries) {
  window.answers = {{ImageAction::Delete, 0}};
  // Choose(2) picks the second listed entry, "zwei", and Yes confirms its deletion.
  t.ui.AnswerChoose(2).AnswerYesNoCancel(model::Answer::Yes);
  ManageHelpImages(t.p);
  const auto asked = t.ui.Of(test::PromptKind::Choose);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, "Zu löschende Zeile wählen...");
  EXPECT_EQ(asked[0].items, (std::vector<std::string>{"eins    : Erstes", "zwei    : Zweites"}));
  EXPECT_EQ(Index(), "\"eins\",\"Erstes\"\r\n");
}

TEST_F(Manager, WithoutAnIndexPlotFilesAreBrowsedAndTheirFolderKept) {
  // Without an index the manager skips its window and goes straight to opening plot files.
  std::filesystem::remove(dir / "kv40.dbh");
  test::TempDir other;
  test::WriteBytes(other / "bild.plt", "PU0,0;PD40,40;");
  // The second answer, nullopt, is a cancelled open dialog and ends the browsing.
  t.ui.AnswerOpenFile((other / "bild.plt").string()).AnswerOpenFile(std::nullopt);
  ManageHelpImages(t.p);
  EXPECT_TRUE(Drawn("4;0;0;1;1"));
  // The plot directory now names the folder of the file opened, with its trailing slash.
  EXPECT_EQ(t.p.config.pltDir, other.path().string() + "/");
  EXPECT_TRUE(window.shown.empty());
}

TEST_F(Manager, AMissingImageIsNamedAndEndsTheManager) {
  std::filesystem::remove(dir / "eins.plt");
  // The first entry's plot file is gone, so the manager reports its full path and never shows the
  // window.
  ManageHelpImages(t.p);
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{(dir / "eins.plt").string() + " nicht gefunden !"});
  EXPECT_TRUE(window.shown.empty());
}

}  // namespace
}  // namespace kv40::help
