// Starting the linked documents: the program with the file as its one argument, no shell.
#include "docu/documents.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/programs_in_path.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::docu {
namespace {

// Document slots are numbered from 1: number 3 is written to documents[2] and named "Dokument 3"
// in the set-up message.
TEST(Documents, StartDocument) {
  test::TempDir dir;
  test::ProgramsInPath path(dir);
  // The opener is a script with the desktop opener's name in a folder put on the search path; its
  // full path is what an empty program must start.
  const std::string opener = path.Add("xdg-open", "exit 0");
  // The blanks in the name show that the file reaches the program as one argument and is not
  // split.
  test::WriteBytes(dir / "plan mit blank.pdf", "%PDF");
  const std::string inData = (dir / "plan mit blank.pdf").string();
  struct Case {
    const char* name;
    std::string program;
    std::string file;
    std::string startedProgram;  // empty: nothing started
    std::string startedFile;
    std::vector<std::string> messages;
  };
  // Expected: a program name resolves through the search path to its full path, a relative file
  // resolves against the data folder, and a web address or an empty file passes unchanged.
  const std::vector<Case> cases = {
      {"program and file, the file one argument with its blanks",
       "true",
       inData,
       "/usr/bin/true",
       inData,
       {}},
      {"a relative file from the data folder",
       "true",
       "plan mit blank.pdf",
       "/usr/bin/true",
       inData,
       {}},
      {"a web address as it is",
       "true",
       "https://example.org/a b",
       "/usr/bin/true",
       "https://example.org/a b",
       {}},
      {"a program alone", "true", "", "/usr/bin/true", "", {}},
      {"no program: the desktop's default for the file", "", inData, opener, inData, {}},
      {"nothing set up",
       "xdg-open",
       "",
       "",
       "",
       {"Dokument 3 ist nicht eingerichtet (Menü Dokument -> Document Setup)."}},
      {"a program that is not there says so",
       "NOTEPAD.EXE",
       inData,
       "",
       "",
       {"NOTEPAD.EXE not found\nDatei: " + inData}},
      {"a file that is not there says so",
       "true",
       "fehlt.pdf",
       "",
       "",
       {"Datei fehlt.pdf nicht gefunden !"}},
      {"no shell: a command line is no program",
       "true; rm -rf x",
       "",
       "",
       "",
       {"true; rm -rf x not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    // The trailing slash matters: a relative file is joined to dataDir, so "plan mit blank.pdf"
    // becomes inData.
    t.p.dataDir = dir.path().string() + "/";
    t.p.docu.documents[2] = {c.program, c.file};
    StartDocument(t.p, 3);
    // A failing case must start nothing; the messages are checked in both branches.
    if (c.startedProgram.empty()) {
      EXPECT_TRUE(t.desktop.started.empty());
    } else {
      // ASSERT ends the case before started[0] is read when nothing or more than one program was
      // started.
      ASSERT_EQ(t.desktop.started.size(), 1u);
      EXPECT_EQ(t.desktop.started[0].first, c.startedProgram);
      EXPECT_EQ(t.desktop.started[0].second, c.startedFile);
    }
    // The success cases expect no message at all, so any stray notice fails them.
    EXPECT_EQ(t.ui.MessageTexts(), c.messages);
  }
}

// A program that ends with an error (a viewer that cannot read the file) names the file and
// where it lies.
TEST(Documents, StartThatFailsSaysSo) {
  test::TempDir dir;
  test::WriteBytes(dir / "plan.pdf", "%PDF");
  test::TestProgram t;
  t.p.dataDir = dir.path().string() + "/";
  // The desktop double reports this start as failed with exit code 2 and the viewer's error text.
  t.desktop.failure = model::ProgramFailure{true, 2, 0, "true: Syntaxfehler in plan.pdf"};
  t.p.docu.documents[0] = {"true", "plan.pdf"};
  StartDocument(t.p, 1);
  const std::string file = (dir / "plan.pdf").string();
  // The message joins the quoted program, the exit code, the file's absolute path, the viewer's
  // text and the data folder without its trailing slash.
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{"\"true\" ist mit Exit-Code 2 beendet: " + file +
                                     " wurde nicht geöffnet.\ntrue: Syntaxfehler in plan.pdf\n"
                                     "Die Datei liegt in " +
                                     dir.path().string() + "."});
}

}  // namespace
}  // namespace kv40::docu
