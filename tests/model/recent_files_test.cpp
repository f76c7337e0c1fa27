// The recent-files list: its order, and its file KV40.cff.
#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "model/recent_files.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::model {
namespace {

using List = std::array<std::string, 4>;

TEST(RecentFiles, NewestFirstWithoutDuplicates) {
  test::TestProgram t;
  t.p.dataDir = "/daten/";
  for (const char* name : {"a", "b", "c", "d", "e"})
    AddRecentFile(t.p, name);
  EXPECT_EQ(t.p.recentFiles,
            (List{"/daten/e.k40", "/daten/d.k40", "/daten/c.k40", "/daten/b.k40"}));

  // the same path in other letter case moves to the top instead of appearing twice
  t.p.dataDir = "/DATEN";
  AddRecentFile(t.p, "C");
  EXPECT_EQ(t.p.recentFiles,
            (List{"/DATEN/C.k40", "/daten/e.k40", "/daten/d.k40", "/daten/b.k40"}));

  AddRecentFile(t.p, "/anders/start.k40");  // a path is taken as it is
  EXPECT_EQ(t.p.recentFiles[0], "/anders/start.k40");
  AddRecentFile(t.p, "");  // no current file: nothing to remember
  EXPECT_EQ(t.p.recentFiles[0], "/anders/start.k40");

  RemoveRecentFile(t.p, 2);
  EXPECT_EQ(t.p.recentFiles, (List{"/anders/start.k40", "/daten/e.k40", "/daten/d.k40", ""}));
  RemoveRecentFile(t.p, 0);
  RemoveRecentFile(t.p, 5);
  EXPECT_EQ(t.p.recentFiles[2], "/daten/d.k40");
}

TEST(RecentFiles, FileLayoutAndReadingBack) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.configDir = dir.path().string() + "/kv40";  // created when missing
  t.p.dataDir = "/home/jörg/daten/";
  t.p.recentFiles = {"/home/jörg/daten/welle.k40", "/tmp/b.k40", "", ""};
  SaveRecentFiles(t.p);
  ASSERT_FALSE(t.p.cancel);
  EXPECT_EQ(test::ReadBytes(dir / "kv40/KV40.cff"),
            "KV40 Session /home/j\x94rg/daten/\r\n/home/j\x94rg/daten/welle.k40\r\n"
            "/tmp/b.k40\r\n\r\n\r\n");

  test::TestProgram back;
  back.p.configDir = t.p.configDir + "/";
  back.p.recentFiles = {"x", "x", "x", "x"};
  LoadRecentFiles(back.p);
  EXPECT_EQ(back.p.recentFiles, t.p.recentFiles);

  test::WriteBytes(dir / "kv40/KV40.cff", "KV40 Session /d/\r\n/d/a.k40\r\n");  // short file
  LoadRecentFiles(back.p);
  EXPECT_EQ(back.p.recentFiles, (List{"/d/a.k40", "", "", ""}));

  std::filesystem::remove(dir / "kv40/KV40.cff");
  LoadRecentFiles(back.p);
  EXPECT_EQ(back.p.recentFiles, List{});
  EXPECT_TRUE(back.ui.prompts().empty());
}

// An entry must find its file from whatever folder the program is started in next time.
TEST(RecentFiles, EntriesAreAbsolutePaths) {
  test::TempDir dir;
  const std::filesystem::path cwd = std::filesystem::current_path();
  test::TestProgram t;
  t.p.dataDir.clear();  // started with "k28.k40": the name as it was given
  AddRecentFile(t.p, "k28.k40");
  EXPECT_EQ(t.p.recentFiles[0], (cwd / "k28.k40").string());
  t.p.dataDir = "./daten/../daten/";
  AddRecentFile(t.p, "welle");
  EXPECT_EQ(t.p.recentFiles[0], (cwd / "daten/welle.k40").string());

  // older lists held relative entries: they lie beside KV40.cff
  t.p.configDir = dir.path().string() + "/";
  test::WriteBytes(dir / "KV40.cff",
                   "KV40 Session ./\r\n./k28.k40\r\nsub/a.k40\r\n\r\n/abs/b.k40\r\n");
  LoadRecentFiles(t.p);
  EXPECT_EQ(t.p.recentFiles,
            (List{(dir / "k28.k40").string(), (dir / "sub/a.k40").string(), "", "/abs/b.k40"}));
}

TEST(RecentFiles, ADamagedFileIsNamedOnceAndTheListStaysEmpty) {
  struct Case {
    const char* name;
    std::string bytes;  // empty with folder: a folder in place of the file
    bool folder;
    std::string problem;
  };
  const Case cases[] = {
      {"empty", "", false, "ist leer !"},
      {"binary", std::string("KV40 Session /d/\r\n/d/a.k40\0\0\r\n", 30), false,
       "ist keine Textdatei (Steuerzeichen in Zeile 2) !"},
      {"cut off", "KV40 Session /d/\r\n/d/a.k", false,
       "ist abgeschnitten (Zeile 2 ohne Zeilenende) !"},
      {"a folder", "", true, "kann nicht gelesen werden !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::filesystem::path file = dir / "KV40.cff";
    if (c.folder) {
      std::filesystem::create_directory(file);
    } else {
      test::WriteBytes(file, c.bytes);
    }
    test::TestProgram t;
    t.p.configDir = dir.path().string() + "/";
    t.p.recentFiles = {"x", "x", "x", "x"};
    LoadRecentFiles(t.p);
    EXPECT_EQ(t.p.recentFiles, List{});
    EXPECT_EQ(t.ui.MessageTexts(),
              std::vector<std::string>{"Datei " + file.string() + " " + c.problem +
                                       " Die Liste der zuletzt benutzten Dateien bleibt leer."});
  }
}

TEST(RecentFiles, WriteFailuresAreNamed) {
  struct Case {
    int error;
    const char* message;
  };
  const Case cases[] = {
      {EACCES, "Schreibschutz entfernen !"},
      {EROFS, "Schreibschutz entfernen !"},
      {ENOMEDIUM, "Programmdiskette einlegen !"},
      {ENOSPC, "I/O-Error 101"},
      {ENOTDIR, "I/O-Error 20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(RecentFilesWriteMessage(c.error), c.message);
  }

  test::TempDir dir;
  test::WriteBytes(dir / "datei", "x");
  test::TestProgram t;
  t.p.configDir = (dir / "datei/kv40/").string();  // a folder below a file cannot exist
  SaveRecentFiles(t.p);
  EXPECT_TRUE(t.p.cancel);
  EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{"I/O-Error 20"});
}

}  // namespace
}  // namespace kv40::model
