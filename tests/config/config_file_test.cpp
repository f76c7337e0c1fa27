// KV40.cfg on disk: the configuration folder, the shipped fall-back, writing, folder checks.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/text_file.h"
#include "config/config_file.h"
#include "config/folders.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::config {

using model::Config;
using model::kDefaultPlotCommand;
using model::kDefaultProgram;
using model::TextWindowRect;
namespace {
namespace fs = std::filesystem;

// A 1280 by 1024 screen at 96. ReadConfig takes the resolution as the width less 9, which is 1271.
const ScreenInfo kScreen{1280, 1024, 96, 0, 0};

// Folder values are compared as strings ending in one "/". A path that already ends in "/" would
// get a second one.
std::string Slash(const fs::path& dir) {
  return dir.string() + "/";
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
 public:
  // The old value is read before the change, so it can be restored. A null value unsets the
  // variable for the test.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set before is removed again; one that was set, even to an empty
  // string, gets its old value back.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // The name is only pointed to, so it must outlive the object; every use passes a string literal.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ConfigFolder, HomeVariableFirst) {
  test::TempDir dir;
  {
    // The inner scope restores KV40_HOME before the HOME case runs.
    ScopedEnv kv40Home("KV40_HOME", dir.path().c_str());
    // KV40_HOME is taken as it stands, with a slash appended.
    EXPECT_EQ(DefaultConfigDir(), Slash(dir.path()));
  }
  // KV40_HOME is unset explicitly, so a value in the test run's environment cannot win over HOME.
  ScopedEnv kv40Home("KV40_HOME", nullptr);
  ScopedEnv home("HOME", "/home/anna");
  // Without KV40_HOME, the folder is HOME + "/.config/kv40/".
  EXPECT_EQ(DefaultConfigDir(), "/home/anna/.config/kv40/");
  app::Program p;
  p.configDir = "/etc/kv40/";
  EXPECT_EQ(ConfigFileName(p), fs::path("/etc/kv40/KV40.cfg"));
}

// Without a file of the user's own the shipped one is read; its folders lie in the
// bundled data folder, and the user's configuration folder stays where it was.
TEST(ReadConfig, FallsBackToTheShippedFile) {
  test::TempDir home;
  test::TestProgram t;
  t.p.configDir = Slash(home.path());
  t.p.startDir = "/start/";
  // The shipped file counts as a successful read, and cancel stays false.
  EXPECT_TRUE(ReadConfig(t.p, kScreen));
  EXPECT_FALSE(t.p.cancel);
  const std::string data = BundledDataDir();
  EXPECT_EQ(t.p.configDir, Slash(home.path()));
  EXPECT_EQ(t.p.config.dataDir, data);
  EXPECT_EQ(t.p.config.pltDir, data);
  EXPECT_EQ(t.p.config.dbfDir, data);
  EXPECT_EQ(t.p.config.cadDir, data + "cad/");
  EXPECT_EQ(t.p.config.ediDir, data + "edi/");
  EXPECT_TRUE(fs::is_directory(t.p.config.cadDir));
  EXPECT_TRUE(fs::exists(data + "KV40.cfg"));
  // The screen width less 9, as for kScreen.
  EXPECT_EQ(t.p.config.resX, 1280 - 9);
}

TEST(ReadConfig, OwnFileWinsAndItsRelativeFoldersLieBesideIt) {
  test::TempDir home;
  Config own;
  own.cadDir = "zeichnungen";
  // A backslash path with no leading slash is read as relative. Its backslashes become slashes,
  // and it is joined to the configuration folder.
  own.dbfDir = "C:\\tabellen\\";
  own.dataDir = "/abs/daten";
  own.linesPerPage = 50;
  test::WriteBytes(home / "KV40.cfg", ConfigBytes(own));
  test::TestProgram t;
  t.p.configDir = Slash(home.path());
  EXPECT_TRUE(ReadConfig(t.p, kScreen));
  EXPECT_EQ(t.p.config.linesPerPage, 50);
  EXPECT_EQ(t.p.config.cadDir, Slash(home / "zeichnungen"));
  EXPECT_EQ(t.p.config.dbfDir, Slash(home / "C:/tabellen"));
  // An absolute folder is kept and only gets its trailing slash.
  EXPECT_EQ(t.p.config.dataDir, "/abs/daten/");
  EXPECT_EQ(t.p.config.tempDir, "");  // filled by the folder check
}

TEST(ReadConfig, AFifoOrFolderIsRefusedAndTheShippedFileServes) {
  for (const char* kind : {"FIFO", "folder"}) {
    SCOPED_TRACE(kind);
    test::TempDir home;
    const fs::path own = home / "KV40.cfg";
    if (std::string(kind) == "FIFO") {
      ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);  // no writer: reading it must not wait
    } else {
      fs::create_directory(own);
    }
    test::TestProgram t;
    t.p.configDir = Slash(home.path());
    EXPECT_TRUE(ReadConfig(t.p, kScreen));
    // Exactly one message names the file and says that the shipped settings apply.
    EXPECT_EQ(t.ui.MessageTexts(),
              std::vector<std::string>{"Datei " + own.string() + " kann nicht gelesen werden !" +
                                       " Die mitgelieferten Einstellungen gelten."});
    EXPECT_EQ(t.p.config.dataDir, BundledDataDir());
  }
}

// The lines of a written configuration, each with its CR LF.
std::vector<std::string> ConfigFileLines(const Config& c) {
  std::vector<std::string> lines;
  for (const std::string& line : ConfigLines(c))
    lines.push_back(line + "\r\n");
  return lines;
}

// Joins the first count lines; a count beyond the list takes all of them.
std::string Joined(const std::vector<std::string>& lines, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i)
    bytes += lines[i];
  return bytes;
}

TEST(ReadConfig, ADamagedFileIsNamedOnceWithWhatIsWrongAndTheShippedOneServes) {
  Config own;
  own.linesPerPage = 50;
  const std::vector<std::string> lines = ConfigFileLines(own);
  std::string cut = Joined(lines, 61);  // line 61 is a key line, never empty
  cut.resize(cut.size() - 2);           // the last line without its line end
  struct Case {
    const char* name;
    std::string bytes;
    std::string problem;  // after "Datei <file> "
  };
  const Case cases[] = {
      {"empty", "", "ist leer !"},
      {"only line ends", "\r\n\r\n", "ist leer !"},
      {"binary",
       "KV40 Konfiguration\r\n\x7f"
       "ELF\x02\x01\x01\0\0",
       "ist keine Textdatei "
       "(Steuerzeichen in Zeile 2) !"},
      {"cut in the middle of a line", cut, "ist unvollständig (sie endet in Zeile 61) !"},
      {"ended between two stops", Joined(lines, 40), "ist unvollständig (sie endet in Zeile 40) !"},
      {"a key without its value", Joined(lines, 27), "ist unvollständig (sie endet in Zeile 27) !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir home;
    test::WriteBytes(home / "KV40.cfg", c.bytes);
    test::TestProgram t;
    t.p.configDir = Slash(home.path());
    // Preset to true so the test sees ReadConfig set it to false.
    bool usedOwn = true;
    EXPECT_TRUE(ReadConfig(t.p, kScreen, &usedOwn));
    EXPECT_FALSE(usedOwn);
    EXPECT_EQ(t.ui.MessageTexts(),
              std::vector<std::string>{"Datei " + (home / "KV40.cfg").string() + " " + c.problem +
                                       " Die mitgelieferten Einstellungen gelten."});
    EXPECT_EQ(t.p.config.linesPerPage, 66);  // the shipped file's
    // The shipped file's folders serve, not anything from the damaged file.
    EXPECT_EQ(t.p.config.dataDir, BundledDataDir());
  }
}

TEST(ReadConfig, AFileEndingWhereOlderFilesEndIsNoDamage) {
  // after "Druckerschnittstelle" (entry 12) and after "HTML Browser" (entry 62)
  const std::vector<std::string> lines = ConfigFileLines(Config{});
  for (const char* last : {"Druckerschnittstelle\r\n", "HTML Browser\r\n"}) {
    SCOPED_TRACE(last);
    // Index of the key line; its value is the next line.
    const std::size_t key = static_cast<std::size_t>(
        std::find(lines.begin(), lines.end(), std::string(last)) - lines.begin());
    const std::size_t count = key + 2;  // its value the last line
    // The cut must end before the full file, or nothing would be truncated.
    ASSERT_LT(count, lines.size());
    const ParseResult r = ParseConfig(base::SplitLines(Joined(lines, count)), "/s/", kScreen);
    // Such a file is not complete, but because it ends after a stop it is not reported as
    // truncated (truncatedAt 0).
    EXPECT_FALSE(r.complete);
    EXPECT_NE(r.endedAfterStop, 0);
    EXPECT_EQ(r.truncatedAt, 0u);
  }
}

TEST(ReadConfig, EntriesThatCannotBeUsedKeepTheProgramsValueNamingTheirLines) {
  Config own;
  own.linesPerPage = 50;
  std::vector<std::string> lines = ConfigFileLines(own);
  // the values of entries 1 (layer 1), 6, 8 and 30 as a careless editor leaves them
  const auto valueAfter = [&](const std::string& key) {
    // The first line equal to the key plus CR LF is taken; its value is the following line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == key + "\r\n") return i + 1;
    }
    // A key that is not found marks a failure but returns 0, so the test still runs on.
    ADD_FAILURE() << key;
    return std::size_t{0};
  };
  const std::size_t layer = valueAfter("Layer"), style = valueAfter("Textstil CAD"),
                    angle = valueAfter("Textwinkel"), zoom = valueAfter("Zoomfaktor");
  lines[layer] = "Bema/ssung\r\n";
  lines[style] = "TXT\"8\r\n";
  lines[angle] = "1e999\r\n";
  lines[zoom] = "1e400\r\n";  // beyond a double, which DXF and IGES numbers are
  test::TempDir home;
  test::WriteBytes(home / "KV40.cfg", Joined(lines, lines.size()));
  test::TestProgram t;
  t.p.configDir = Slash(home.path());
  bool usedOwn = false;
  // The file is still used as the user's own; only the bad entries fall back to the program's
  // values.
  EXPECT_TRUE(ReadConfig(t.p, kScreen, &usedOwn));
  EXPECT_TRUE(usedOwn);
  EXPECT_EQ(t.p.config.linesPerPage, 50);  // the rest of the user's file serves
  const Config program;
  EXPECT_EQ(t.p.config.layerNames[1], program.layerNames[1]);
  EXPECT_EQ(t.p.config.cadTextStyle, program.cadTextStyle);
  EXPECT_EQ(t.p.config.cadTextAngle, program.cadTextAngle);
  EXPECT_EQ(t.p.config.zoomFactor, program.zoomFactor);
  // The message names lines counted from 1.
  const auto line = [](std::size_t i) { return "Zeile " + std::to_string(i + 1); };
  // All the bad entries go into one message after a single lead-in, separated by "; ". Each gives
  // its line, its key and its raw value in quotes.
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{
                "Datei " + (home / "KV40.cfg").string() +
                ", unbrauchbare Einträge (es gelten die Vorgabewerte): " + line(angle) +
                ": Textwinkel \"1e999\"; " + line(zoom) + ": Zoomfaktor \"1e400\"; " + line(layer) +
                ": Layer 1 \"Bema/ssung\"; " + line(style) + ": Textstil CAD \"TXT\"8\""});
}

TEST(ReadConfig, NoFileAtAllGivesDefaultsAndCancel) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.config.linesPerPage = 12;
  // Neither file exists, so the read fails and sets cancel.
  EXPECT_FALSE(ReadConfigFrom(t.p, dir / "KV40.cfg", dir / "shipped.cfg",
                              ScreenInfo{1920, 1080, 96, 1000, 954}));
  EXPECT_TRUE(t.p.cancel);
  // The program's default of 66 replaces the 12 set before.
  EXPECT_EQ(t.p.config.linesPerPage, 66);
  // 1920 - 9. The text window height equals the 1000 passed in the screen info.
  EXPECT_EQ(t.p.config.resX, 1911);
  EXPECT_EQ(t.p.config.textWindow.height, 1000);
  // Nothing is asked of the user here.
  EXPECT_TRUE(t.ui.prompts().empty());
}

TEST(WriteConfig, CreatesTheFolderAndReadsBack) {
  test::TempDir home;
  test::TestProgram t;
  // Two folder levels that do not exist yet; WriteConfig has to create them.
  t.p.configDir = Slash(home / "neu" / "kv40");
  t.p.config.fmt.decimalSeparator = 2;
  t.p.config.zoomFactor = 1.25L;
  t.p.config.titleBlockText = "Preis 5 €";  // no euro sign in the DOS code page
  ASSERT_TRUE(WriteConfig(t.p));
  // The written file matches ConfigBytes of the settings byte for byte.
  EXPECT_EQ(test::ReadBytes(home / "neu" / "kv40" / "KV40.cfg"), ConfigBytes(t.p.config));
  // The euro sign cannot be written and becomes "?", and one message box reports it.
  EXPECT_EQ(t.ui.Of(test::PromptKind::MessageBox).size(), 1u);  // told about the "?"

  test::TestProgram again;
  again.p.configDir = t.p.configDir;
  ASSERT_TRUE(ReadConfig(again.p, kScreen));
  EXPECT_EQ(again.p.config.zoomFactor, 1.25L);
  EXPECT_EQ(again.p.config.fmt.decimalSeparator, 2);
  EXPECT_EQ(again.p.config.titleBlockText, "Preis 5 ?");
}

// Writing back (a language chosen in the menu, the settings' "Speichern") puts only what the
// user changed into the file: a resolution of 0 and an empty temporary folder stay automatic,
// relative folders stay relative, whatever the screen and the folder checks made of them.
TEST(WriteConfig, KeepsAutomaticValuesAndRelativeFolders) {
  struct Case {
    const char* name;
    // Chooses between the user's file and the shipped one as the file read.
    bool ownFile;                                     // else the shipped file was read
    void (*change)(Config& c, const fs::path& home);  // what the user changed
    void (*expect)(Config& c, const fs::path& home);  // the file then, from the file read
  };
  const Case cases[] = {
      {"language from the menu", true, [](Config& c, const fs::path&) { c.language = 2; },
       [](Config& c, const fs::path&) { c.language = 2; }},
      {"a folder, the zoom and the text window in the settings", true,
       [](Config& c, const fs::path& home) {
         c.cadDir = Slash(home / "neu");
         c.zoomFactor = 1.5L;
         c.textWindow = {20, 30, 640, 400};
       },
       [](Config& c, const fs::path& home) {
         c.cadDir = Slash(home / "neu");
         c.zoomFactor = 1.5L;
         c.textWindow = {20, 30, 640, 400};
       }},
      // the shipped file's folders are relative to the shipped data folder, not to the user's
      {"shipped file written to the user's folder", false,
       [](Config& c, const fs::path&) { c.language = 7; },
       [](Config& c, const fs::path&) {
         c.language = 7;
         const std::string data = BundledDataDir();
         c.cadDir = data + "cad/";
         c.ediDir = data + "edi/";
         c.dbfDir = c.pltDir = c.dataDir = data;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::TempDir home;
    // Used only when the shipped file was read, to build the expected bytes from it.
    const fs::path shipped = fs::path(BundledDataDir()) / "KV40.cfg";
    Config own;
    own.cadDir = "cad";
    own.ediDir = "edi";
    own.dbfDir = own.pltDir = ".";
    own.dataDir = "";  // the start-up folder
    own.tempDir = "";  // a private folder of the user's
    // A resolution of 0 means automatic; the read fills in a screen value, but the file must keep
    // 0.
    own.resX = own.resY = 0;
    if (k.ownFile) {
      fs::create_directories(home / "cad");
      fs::create_directories(home / "edi");
      test::WriteBytes(home / "KV40.cfg", ConfigBytes(own));
    }
    test::TestProgram t;
    t.p.configDir = Slash(home.path());
    t.p.startDir = Slash(home.path());
    // 1000 wide gives resX 991 after the read, although the file holds 0.
    ASSERT_TRUE(ReadConfig(t.p, ScreenInfo{1000, 650, 96, 0, 0}));
    ValidateFolders(t.p);
    EXPECT_EQ(t.p.config.resX, 991);
    // The folder check fills the empty temporary folder, which must still be written back empty.
    EXPECT_NE(t.p.config.tempDir, "");
    k.change(t.p.config, home.path());
    ASSERT_TRUE(WriteConfig(t.p));

    Config expected = own;
    if (!k.ownFile) {
      // Parsed with an empty base folder and an empty screen, so the values stay as they stand in
      // the shipped file.
      expected = ParseConfig(base::SplitLines(test::ReadBytes(shipped)), "", ScreenInfo{}).filed;
    }
    k.expect(expected, home.path());
    // Only the change from the case differs from the file that was read.
    EXPECT_EQ(test::ReadBytes(home / "KV40.cfg"), ConfigBytes(expected));
  }
}

TEST(WriteConfig, FailureIsReported) {
  test::TempDir home;
  // A plain file sits where the configuration folder would have to be created.
  test::WriteBytes(home / "blocker", "x");  // a file where the folder should be
  test::TestProgram t;
  t.p.configDir = Slash(home / "blocker");
  // The failure returns false, sets cancel and gives one message, and the blocking file is left
  // unchanged.
  EXPECT_FALSE(WriteConfig(t.p));
  EXPECT_TRUE(t.p.cancel);
  EXPECT_EQ(t.ui.MessageTexts().size(), 1u);
  EXPECT_EQ(test::ReadBytes(home / "blocker"), "x");
}

TEST(Folders, WritableAndExisting) {
  test::TempDir dir;
  // A file with the probe's likely name must survive the writability check.
  test::WriteBytes(dir / "x.$$$", "keep");  // a user's own file of that name
  test::WriteBytes(dir / "file", "");
  EXPECT_TRUE(FolderWritable(dir.path().string()));
  EXPECT_EQ(test::ReadBytes(dir / "x.$$$"), "keep");
  EXPECT_TRUE(FolderExists(dir.path().string()));
  EXPECT_FALSE(FolderWritable((dir / "missing").string()));
  EXPECT_FALSE(FolderExists((dir / "missing").string()));
  // A plain file is neither a writable nor an existing folder.
  EXPECT_FALSE(FolderWritable((dir / "file").string()));
  EXPECT_FALSE(FolderExists((dir / "file").string()));
  int entries = 0;  // no test file left behind
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
    ++entries;
  // Only the two files made here remain, so no probe file is left behind.
  EXPECT_EQ(entries, 2);
}

TEST(ValidateFolders, ReportsEachBadFolder) {
  struct Case {
    const char* name;
    std::string Config::*folder;
    const char* message;
  };
  const Case cases[] = {
      {"CAD", &Config::cadDir, "ungültiger CAD Ordner konfiguriert"},
      {"DBF", &Config::dbfDir, "ungültiger DBF Ordner konfiguriert"},
      {"PLT", &Config::pltDir, "ungültiger PLT Ordner konfiguriert"},
      {"EDI", &Config::ediDir, "ungültiger EDI Ordner konfiguriert"},
      {"data", &Config::dataDir, "ungültiger Data Ordner konfiguriert"},
  };
  test::TempDir dir;
  test::WriteBytes(dir / "file", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* bad : {"missing", "file"}) {
      test::TestProgram t;
      // Every folder, the temporary one included, starts out valid, so only the folder under test
      // can cause a message.
      for (auto f : {&Config::cadDir, &Config::dbfDir, &Config::pltDir, &Config::ediDir,
                     &Config::dataDir, &Config::tempDir}) {
        // Assigns through the member pointer to each folder of the configuration.
        t.p.config.*f = Slash(dir.path());
      }
      t.p.config.*c.folder = (dir / bad).string();
      ValidateFolders(t.p);
      // Each bad folder gives exactly its own message and leaves cancel unset.
      EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{c.message});
      EXPECT_FALSE(t.p.cancel);
    }
  }
}

TEST(ValidateFolders, AsksForAnotherTempFolder) {
  test::TempDir dir;
  test::TempDir other;
  struct Case {
    const char* name;
    bool cancel;
    std::string want;
  };
  const Case cases[] = {
      {"new folder typed", false, Slash(other.path())},
      {"entry cancelled", true, (dir / "missing").string() + "/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    t.p.startDir = Slash(dir.path());
    t.p.config.tempDir = (dir / "missing").string();
    if (c.cancel) {
      // The prompt is answered by cancelling, so the bad folder is kept with a slash appended.
      t.ui.Cancel(test::PromptKind::EnterText);
    } else {
      t.ui.AnswerText(other.path().string());
    }
    ValidateFolders(t.p);
    EXPECT_EQ(t.ui.MessageTexts(),
              std::vector<std::string>{"ungültiger Ordner für temporäre Dateien konfiguriert"});
    const auto asked = t.ui.Of(test::PromptKind::EnterText);
    ASSERT_EQ(asked.size(), 1u);
    // The prompt allows 60 characters and is preset with the bad folder.
    EXPECT_EQ(asked[0].text, "Ordner für temporäre Dateien");
    EXPECT_EQ(asked[0].maxLength, 60);
    EXPECT_EQ(asked[0].preset, (dir / "missing").string() + "/");
    // A typed folder is taken with a slash appended.
    EXPECT_EQ(t.p.config.tempDir, c.want);
    EXPECT_FALSE(t.p.cancel);
  }
}

TEST(ValidateFolders, FillsEmptyFoldersAndTheTemporaryOneIsTheUsersOwn) {
  test::TempDir start;
  test::TempDir env;  // stands in for /run/user/<uid>, ~/.cache, the home and a shared /tmp
  for (const char* d : {"run", "run-link", "run-open", "cache", "home", "elsewhere", "shared"})
    fs::create_directory(env / d);
  // kv40 in this runtime folder is a link to another folder, and it must not be used.
  fs::create_directory_symlink(env / "elsewhere", env / "run-link" / "kv40");
  fs::create_directory(env / "run-open" / "kv40");
  // An existing folder open to others, which the check has to restrict to the owner.
  fs::permissions(env / "run-open" / "kv40", fs::perms(0755));
  struct Case {
    const char* name;
    const char* runtime;  // XDG_RUNTIME_DIR
    const char* cache;    // XDG_CACHE_HOME
    fs::path want;
  };
  const Case cases[] = {
      {"the runtime folder first", "run", "cache", env / "run" / "kv40"},
      {"a kv40 there that is a link is not taken", "run-link", "cache", env / "cache" / "kv40"},
      {"one open to others is made private", "run-open", "cache", env / "run-open" / "kv40"},
      {"else the cache folder", nullptr, "cache", env / "cache" / "kv40"},
      {"else the cache folder of the home", nullptr, nullptr, env / "home" / ".cache" / "kv40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The strings are kept in locals so the pointers passed to ScopedEnv stay valid.
    const std::string runtime = c.runtime ? (env / c.runtime).string() : "";
    const std::string cache = c.cache ? (env / c.cache).string() : "";
    ScopedEnv runtimeEnv("XDG_RUNTIME_DIR", c.runtime ? runtime.c_str() : nullptr);
    ScopedEnv cacheEnv("XDG_CACHE_HOME", c.cache ? cache.c_str() : nullptr);
    ScopedEnv homeEnv("HOME", (env / "home").c_str());
    // TEMP points at a shared folder that must never be chosen.
    ScopedEnv tempEnv("TEMP", (env / "shared").c_str());  // never the shared one
    test::TestProgram t;
    t.p.startDir = Slash(start.path());
    ValidateFolders(t.p);
    EXPECT_TRUE(t.ui.MessageTexts().empty());
    EXPECT_EQ(t.p.config.tempDir, Slash(c.want));
    // owner_all is exactly 0700, so the folder is private, including a folder that existed before
    // with 0755.
    EXPECT_EQ(fs::status(c.want).permissions(), fs::perms::owner_all);
    for (const std::string* f : {&t.p.config.cadDir, &t.p.config.dbfDir, &t.p.config.pltDir,
                                 &t.p.config.ediDir, &t.p.config.dataDir}) {
      // Every empty folder becomes the start-up folder.
      EXPECT_EQ(*f, Slash(start.path()));
    }
  }
  // Nothing was created through the link.
  EXPECT_TRUE(fs::is_empty(env / "elsewhere"));
}

}  // namespace
}  // namespace kv40::config
