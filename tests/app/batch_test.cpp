// The program as a user starts it from a shell: usage, refusals, batch runs, GUI module.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/codepage.h"
#include "base/text_file.h"
#include "model/input_file_format.h"
#include "model/spec_state.h"
#include "support/dxf_check.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kv40 {
namespace {
namespace fs = std::filesystem;

// The sample folder fixed at build time; tests copy the files a run needs from here into a
// temporary folder, so runs never write into the source tree.
const fs::path kData = KV40_SOURCE_DATA_DIR;

// Collects the full path of every entry below dir, recursively. Comparing one snapshot before a
// run with one after shows whether the run created or removed any file; a file whose contents
// changed keeps its name and goes unnoticed.
std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    names.insert(e.path().string());
  return names;
}

// Both spellings of the help switch must end with 0 and print on standard output: the title first,
// the example line, and at least 20 line ends (UsageLines has exactly 20 lines).
TEST(Batch, UsageScreenGoesToStandardOutput) {
  test::TempDir dir;
  for (const char* sw : {"/?", "?"}) {
    SCOPED_TRACE(sw);
    const auto r = test::RunKv40({sw}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.starts_with("KV40 Command Line Mode\n")) << r.out;
    EXPECT_NE(r.out.find("Example: wKV40 test.k40 /CAD1:1     ->  test.dxf\n"), std::string::npos);
    EXPECT_GE(std::count(r.out.begin(), r.out.end(), '\n'), 20);
  }
}

// A name without ".k40" is refused with a message on standard error, but the exit code is 0,
// unlike a missing file, which ends with 1.
TEST(Batch, NameWithoutExtensionIsRefused) {
  test::TempDir dir;
  const auto r = test::RunKv40({"x"}, dir.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("Erweiterung .k40 muß mit angegeben werden"), std::string::npos) << r.err;
}

TEST(Batch, MissingFileEndsWithOneAndWritesNothing) {
  test::TempDir dir;
  const auto before = FilesIn(dir.path());
  // Each kind of batch output is tried on a file that does not exist. Besides exit 1 and the name
  // on standard error, the unchanged listing proves that no empty or partial output was created.
  for (const char* sw : {"/I", "/CAD1:1", "/JSON"}) {
    SCOPED_TRACE(sw);
    const auto r = test::RunKv40({"missing.k40", sw, "/NOGUI"}, dir.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("missing.k40"), std::string::npos) << r.err;
    EXPECT_EQ(FilesIn(dir.path()), before);
  }
}

TEST(Batch, SampleRunsEndWithZero) {
  test::TempDir dir;
  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  // "/CAD1:99" belongs here: an index outside the drawing table is no failure and still ends with
  // 0, though nothing is drawn.
  for (const char* sw : {"/CAD1:99", "/CAD1:1", "/CAD5:13", "/I"}) {
    SCOPED_TRACE(sw);
    const auto r = test::RunKv40({"beispiel1.k40", sw, "/NOGUI"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
  }
}

TEST(Batch, JsonHasResultsAndMessages) {
  test::TempDir dir;
  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  auto r = test::RunKv40({"beispiel1.k40", "/JSON", "/NOGUI"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The JSON is checked by searching for substrings, not by parsing, so the exact spacing
  // "\"fatal\": false" is part of what is tested.
  const std::string json = test::ReadBytes(dir / "beispiel1.json");
  EXPECT_NE(json.find("\"fatal\": false"), std::string::npos) << json.substr(0, 400);
  EXPECT_NE(json.find("\"MdR\""), std::string::npos);
  EXPECT_NE(json.find("\"xemaxM\""), std::string::npos);

  // The defaults without a dimension block: z = 0 is the one and only finding.
  model::SpecState connection;
  // The default connection is written as a real input file with an empty last argument, and is
  // then read back by the program like any user file.
  model::InitDefaults(connection);
  model::DocuData docu;
  test::WriteBytes(dir / "leer.k40", model::InputFileBytes(connection, docu, {}).bytes);
  r = test::RunKv40({"leer.k40", "/JSON", "/NOGUI"}, dir.path());
  EXPECT_EQ(r.exitCode, 1);  // written all the same, and the failure said
  EXPECT_NE(r.err.find("Fatal  : z = 0 !"), std::string::npos) << r.err;
  const std::string empty = test::ReadBytes(dir / "leer.json");
  EXPECT_NE(empty.find("\"fatal\": true"), std::string::npos);
  const auto messages = empty.find("\"messages\"");
  ASSERT_NE(messages, std::string::npos);
  // Cuts from "\"messages\"" up to the first ']' after it. The whole list must equal one element,
  // so a second finding would lengthen the cut and fail the test.
  EXPECT_EQ(empty.substr(messages, empty.find(']', messages) - messages + 1),
            "\"messages\": [\"Fatal  : z = 0 !\"]");
}

// The sample with one line changed, as a careless or hostile user would write it.
std::string SampleWith(int line, const std::string& text) {
  std::vector<std::string> lines = base::SplitLines(test::ReadBytes(kData / "beispiel1.k40")).lines;
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string bytes;
  for (const std::string& l : lines)
    bytes += base::Utf8ToCp437(l).bytes + "\r\n";
  return bytes;
}

// Each case replaces one line of the sample and runs both the JSON and the report output. An empty
// err is found at position 0 of any string, so for those cases only the exit code is checked.
TEST(Batch, BadInputFilesAreRefusedOrSaidNeverPassedAsGood) {
  struct Case {
    const char* name;
    int line;
    std::string text;
    int exitCode;
    std::string err;  // standard error holds this
  };
  // Appending '\0' as a char puts a real NUL byte into the text; written inside the string literal
  // it would end the literal there. The text also holds an escape sequence and a bell.
  const std::string esc = std::string("Text \x1b[2J mit ") + '\a' + " und " + '\0' + " darin";
  const Case cases[] = {
      {"connection kind 0", 48, "0", 1, "Fatal  : connKind nicht in 1..3 !"},
      {"connection kind 9", 48, "9", 1, "Fatal  : connKind nicht in 1..3 !"},
      {"a billion teeth", 104, "1000000000", 1, "Fatal  : z nicht in 2..1000 !"},
      {"the most negative teeth", 104, "-2147483648", 1, "Fatal  : z nicht in 2..1000 !"},
      {"a negative shaft", 104, "-5", 1, "Fatal  : z nicht in 2..1000 !"},
      {"a huge face width", 15, "1e999", 1, "Fatal  : b0 nicht in 0.1..10000 !"},
      {"a tiny face width", 15, "1e-999", 1, "Fatal  : b0 nicht in 0.1..10000 !"},
      {"below any number: 0, the default width", 15, "1e-5000", 0, ""},
      {"beyond the ISO table", 100, "3151", 1, "Fatal  : d1 nicht in 1..3150 !"},
      {"no application factor", 81, "0", 1, "Fatal  : KA nicht in 0.1..10 !"},
      {"a negative torque", 79, "-800", 1, "Fatal  : TN nicht in 0..1e7 !"},
      {"a negative peak torque", 80, "-1", 1, "Fatal  : Tmax nicht in 0..1e7 !"},
      {"no load yet: calculated, the safety factors 0", 79, "0", 0, ""},
      {"a word for a number", 15, "dreissig", 0,
       "Zeile 15: \"dreissig\" ist keine Zahl und wurde als 0 gelesen"},
      {"a negative support factor", 42, "-1.2", 1, "Fatal  : fS1 nicht in 0.1..10 !"},
      {"a hardness factor of 1e24", 41, "1e24", 1, "Fatal  : fH2 nicht in 0.1..10 !"},
      {"no load direction factor", 84, "0", 1, "Fatal  : fW nicht in 0.1..10 !"},
      {"a negative peak factor", 86, "-1", 1, "Fatal  : fL2 nicht in 0.1..10 !"},
      {"no ball", 29, "0", 1, "Fatal  : DM1 nicht in 0.01..1000 !"},
      {"hub field 7", 19, "7", 1, "Fatal  : tolfeld2 nicht in 1..6 !"},
      {"hub field -1", 19, "-1", 1, "Fatal  : tolfeld2 nicht in 1..6 !"},
      {"hub series 10", 22, "10", 1, "Fatal  : tolreihe2 nicht in 1..9 !"},
      {"a negative root radius", 108, "-0.32", 1, "Fatal  : r2 nicht in 0..1.42 !"},
      {"a root radius of 1e308", 107, "1e308", 1, "Fatal  : r1 nicht in 0..1.42 !"},
      {"a tip chamfer of 1e308", 109, "1e308", 1, "Fatal  : kmin nicht in 0..1.1 !"},
      {"control characters in a text", 6, esc, 0, ""},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteBytes(dir / "t.k40", SampleWith(c.line, c.text));
    for (const char* sw : {"/JSON", "/I"}) {
      SCOPED_TRACE(sw);
      // The old report is removed before each run, so the existence check below sees only what the
      // last (/I) run of this case wrote, not a report left by an earlier case.
      fs::remove(dir / "t.txt");
      const auto r = test::RunKv40({"t.k40", sw, "/NOGUI"}, dir.path());
      EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // the JSON is written in every case: its fatal flag says what happened, and it holds no
    // number a JSON reader would take as infinite
    const std::string json = test::ReadBytes(dir / "t.json");
    // The JSON from this case's /JSON run must flag fatal exactly when the expected exit code is
    // not 0.
    EXPECT_NE(json.find(c.exitCode == 0 ? "\"fatal\": false" : "\"fatal\": true"),
              std::string::npos);
    // Besides infinity and NaN spellings, a field whose value is exactly 2147483647 (the largest
    // 32-bit int, followed by the field's comma) must not appear.
    for (const char* bad : {"e+999", "Inf", "inf", "NaN", "nan", "2147483647,"})
      EXPECT_EQ(json.find(bad), std::string::npos) << bad;
    // a report is only written for a good run; it has no control characters
    EXPECT_EQ(fs::exists(dir / "t.txt"), c.exitCode == 0);
    // Every byte below 0x20 other than tab and LF fails, including CR. The cast to unsigned char
    // keeps code page bytes of 0x80 and above from reading as negative and being flagged.
    for (const char ch : test::ReadBytes(dir / "t.txt"))
      EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n')
          << static_cast<int>(ch);
  }
}

TEST(Batch, AnUnloadedConnectionIsCalculatedAsOneWithALoad) {
  // the designer fixes geometry and inspection dimensions before the load is known
  test::TempDir dir;
  // The loaded file is the sample byte for byte.
  test::WriteBytes(dir / "last.k40", test::ReadBytes(kData / "beispiel1.k40"));
  std::vector<std::string> lines = base::SplitLines(test::ReadBytes(kData / "beispiel1.k40")).lines;
  lines.at(78) = "0";  // TN
  lines.at(79) = "0";  // Tmax
  std::string bytes;
  for (const std::string& l : lines)
    bytes += l + "\r\n";
  test::WriteBytes(dir / "ohne.k40", bytes);
  for (const char* name : {"last.k40", "ohne.k40"}) {
    const auto r = test::RunKv40({name, "/JSON", "/NOGUI"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << name << r.err;
  }
  // every field as the JSON writes it, one per line: "  \"name\": value,"
  const auto fields = [](const std::string& json) {
    std::map<std::string, std::string> out;
    for (const std::string& line : base::SplitLines(json).lines) {
      const std::size_t colon = line.find("\": ");
      if (line.starts_with("  \"") && colon != std::string::npos)
        out[line.substr(3, colon - 3)] = line.substr(colon + 3);
    }
    return out;
  };
  const auto loaded = fields(test::ReadBytes(dir / "last.json"));
  const auto unloaded = fields(test::ReadBytes(dir / "ohne.json"));
  // Both files must have the same field names. More than 150 fields guards against a parse that
  // finds almost nothing, which would make the comparison below pass trivially.
  ASSERT_EQ(loaded.size(), unloaded.size());
  ASSERT_GT(loaded.size(), 150u);
  std::set<std::string> differing;
  for (const auto& [name, value] : loaded) {
    // at() throws if a field of the loaded file is missing from the unloaded one.
    if (unloaded.at(name) != value) differing.insert(name);
  }
  // the load and what follows from it, nothing else: geometry, tolerances and inspection
  // dimensions are those of the loaded connection
  EXPECT_EQ(differing, (std::set<std::string>{"TN", "Tmax", "Teq", "peq", "pmax", "taunmax", "Seq",
                                              "Smax", "messages"}));
  EXPECT_EQ(unloaded.at("fatal"), "false");
  // The values keep their trailing comma, which is why "Seq" is compared with "[0, 0]," while
  // "fatal" has none.
  EXPECT_EQ(unloaded.at("Seq"), "[0, 0],");
  EXPECT_EQ(unloaded.at("messages"),
            "[\"Fehler : Seq<1 (0.00 Welle)\", \"Fehler : Smax<1 (0.00 Welle)\", "
            "\"Fehler : Seq<1 (0.00 Nabe)\", \"Fehler : Smax<1 (0.00 Nabe)\"],");
}

TEST(Batch, ANumberLineThatIsNoNumberIsNamedInTheMessages) {
  // read as 0, and every output that shows the messages names the line
  test::TempDir dir;
  // The file has a word on a number line; both outputs read the same file, one after the other.
  test::WriteBytes(dir / "t.k40", SampleWith(16, "breit"));  // b1: 0 is the default width
  auto r = test::RunKv40({"t.k40", "/JSON", "/NOGUI"}, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The JSON names the line in the first entry of its message list.
  EXPECT_NE(
      test::ReadBytes(dir / "t.json").find("\"messages\": [\"Fehler : Zeile 16 keine Zahl !\""),
      std::string::npos);
  r = test::RunKv40({"t.k40", "/I", "/NOGUI"}, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The report names the same line in its message section.
  EXPECT_NE(test::ReadBytes(dir / "t.txt").find("Fehler : Zeile 16 keine Zahl !"),
            std::string::npos);
}

// A malformed /CAD switch is a usage error ending with 1, while a well-formed index outside the
// table ends with 0 and only says so. In every case no file is written.
TEST(Batch, AMistypedViewIsAUsageErrorAndAViewOutsideTheTableIsSaid) {
  struct Case {
    const char* sw;
    int exitCode;
    std::string err;
  };
  const Case cases[] = {
      {"/CAD1:8x", 1, "/CAD1:8x: ungültiger Schalter, erwartet /CADi:j"},
      {"/CAD1:abc", 1, "/CAD1:abc: ungültiger Schalter"},
      {"/CAD1:", 1, "/CAD1:: ungültiger Schalter"},
      {"/CAD1", 1, "/CAD1: ungültiger Schalter"},
      {"/CAD1:99", 0, "/CAD1:99: Zeichnung 99 gibt es nicht, nichts geschrieben."},
      {"/CAD1:0", 0, "Zeichnung 0 gibt es nicht"},
  };
  test::TempDir dir;
  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  const auto before = FilesIn(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sw);
    // The folder listing is compared after each case, so no case may leave a drawing behind.
    const auto r = test::RunKv40({"beispiel1.k40", c.sw, "/NOGUI"}, dir.path());
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(FilesIn(dir.path()), before);
  }
}

TEST(Batch, FifoInputOrConfigurationNeverHangs) {
  test::TempDir dir;
  // Reading from a FIFO with no writer would block, so the input file is a FIFO. The program must
  // refuse it with exit 1 instead of waiting.
  ASSERT_EQ(mkfifo((dir / "fifo.k40").c_str(), 0600), 0);
  auto r = test::RunProgram(KV40_BINARY, {"fifo.k40", "/I", "/NOGUI"}, dir.path(), {}, 30);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("fifo.k40 kann nicht gelesen werden"), std::string::npos) << r.err;

  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  fs::create_directories(dir / "home");
  // The configuration file is a FIFO too. The run must still end with 0, naming the configuration
  // as unreadable on standard error.
  ASSERT_EQ(mkfifo((dir / "home" / "KV40.cfg").c_str(), 0600), 0);
  r = test::RunProgram(KV40_BINARY, {"beispiel1.k40", "/JSON", "/NOGUI"}, dir.path(), {}, 30);
  EXPECT_EQ(r.exitCode, 0) << r.err;  // the shipped configuration serves instead
  EXPECT_NE(r.err.find("KV40.cfg kann nicht gelesen werden"), std::string::npos) << r.err;
}

TEST(Batch, WritingNeverMakesASetUidFileAndAFileSizeLimitIsAWriteError) {
  test::TempDir dir;
  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  test::WriteBytes(dir / "program", "#!/bin/sh\n");
  // A set-uid script (04755) becomes the target of a symbolic link named like the JSON output.
  ASSERT_EQ(chmod((dir / "program").c_str(), 04755), 0);
  fs::create_symlink(dir / "program", dir / "beispiel1.json");
  auto r = test::RunKv40({"beispiel1.k40", "/JSON", "/NOGUI"}, dir.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct stat st {};
  ASSERT_EQ(lstat((dir / "beispiel1.json").c_str(), &st), 0);
  // lstat does not follow links, so this checks the name itself. It must now be a regular file
  // with none of the set-uid, set-gid or sticky bits (07000): the output replaced the link instead
  // of writing through it into the target.
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07000, 0u);

  // a limit of 1 KiB: the JSON does not fit; the old file stays, nothing is left behind
  const std::string before = test::ReadBytes(dir / "beispiel1.json");
  // sh receives KV40_BINARY as $0, the first argument after the -c script. exec replaces the
  // shell, so the exit code and standard error are the program's own, run under the file-size
  // limit.
  r = test::RunProgram("/bin/sh",
                       {"-c", "ulimit -f 2 && exec \"$0\" beispiel1.k40 /JSON /NOGUI", KV40_BINARY},
                       dir.path(), {{"KV40_HOME", (dir / "home").string()}}, 30);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("beispiel1.json kann nicht geschrieben werden"), std::string::npos) << r.err;
  // A failed write leaves the previous JSON exactly as it was.
  EXPECT_EQ(test::ReadBytes(dir / "beispiel1.json"), before);
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".beispiel1.json")) << e.path();
}

// Hands the folder and everything in it to the ordinary user the program then runs as, as a
// user's own folder would be.
void GiveToOrdinaryUser(const fs::path& dir) {
  // Changing owners needs root; otherwise nothing changes and the tests run as the current user.
  // lchown changes a link itself rather than its target, so the tests' symbolic links stay as
  // made. kOrdinaryUserId serves as both user and group.
  if (geteuid() != 0) return;
  ASSERT_EQ(lchown(dir.c_str(), test::kOrdinaryUserId, test::kOrdinaryUserId), 0);
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    ASSERT_EQ(lchown(e.path().c_str(), test::kOrdinaryUserId, test::kOrdinaryUserId), 0);
  }
}

// The hidden temporary files of safe writes (".<name>.XXXXXX") left in dir.
std::set<std::string> TemporaryFilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    // Only names starting with ".beispiel1." count, which covers the temporary files of every
    // output the sample's runs write.
    if (e.path().filename().string().starts_with(".beispiel1.")) names.insert(e.path().string());
  }
  return names;
}

TEST(Batch, AnOutputTheUserMadeReadOnlyIsNeverReplaced) {
  struct Case {
    const char* sw;
    const char* output;
  };
  const Case cases[] = {
      {"/JSON", "beispiel1.json"},  {"/I", "beispiel1.txt"},      {"/CAD1:8", "beispiel1.dxf"},
      {"/CAD1:1", "beispiel1.dxf"}, {"/CAD2:8", "beispiel1.igs"}, {"/CAD5:8", "beispiel1.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sw);
    test::TempDir dir;
    fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
    // A file the user made read-only (0444) already stands at the output's name. Run as the
    // ordinary user, the program must not overwrite or replace it: exit 1, the name on standard
    // error, contents and folder unchanged.
    test::WriteBytes(dir / c.output, "meine Fassung\n");
    ASSERT_EQ(chmod((dir / c.output).c_str(), 0444), 0);
    GiveToOrdinaryUser(dir.path());
    const auto r = test::RunKv40AsOrdinaryUser({"beispiel1.k40", c.sw, "/NOGUI"}, dir.path(),
                                               {{"HOME", dir.path().string()}});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(c.output), std::string::npos) << r.err;
    EXPECT_EQ(test::ReadBytes(dir / c.output), "meine Fassung\n");
    EXPECT_TRUE(TemporaryFilesIn(dir.path()).empty());
  }
}

TEST(Batch, AFileReplacingASymbolicLinkGetsTheUsualModeNotItsTargets) {
  // umask sets a new mask and returns the old one, so this pair reads the current mask and
  // restores it at once.
  const mode_t mask = umask(0);
  umask(mask);
  for (const char* sw : {"/JSON", "/CAD1:8"}) {
    SCOPED_TRACE(sw);
    test::TempDir dir;
    fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
    test::WriteBytes(dir / "programm", "#!/bin/sh\n");
    ASSERT_EQ(chmod((dir / "programm").c_str(), 0700), 0);
    const fs::path output = dir / (std::string(sw) == "/JSON" ? "beispiel1.json" : "beispiel1.dxf");
    // The link target is relative and resolves inside dir to the 0700 script.
    fs::create_symlink("programm", output);
    GiveToOrdinaryUser(dir.path());
    const auto r = test::RunKv40AsOrdinaryUser({"beispiel1.k40", sw, "/NOGUI"}, dir.path(),
                                               {{"HOME", dir.path().string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(lstat(output.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    // The new file gets the default mode under the umask, not the target's 0700. With a mask of
    // 022 the expected mode is 0666 & ~022 = 0644.
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(test::ReadBytes(dir / "programm"), "#!/bin/sh\n");  // the link's target stays
  }
}

// The shipped configuration with the value after each given key line replaced, and every
// folder in dir (the help folder: plt), so that a run as another user finds them all.
std::string ShippedConfigWith(const fs::path& dir, const fs::path& plt,
                              std::map<std::string, std::string> values) {
  for (const char* key : {"CAD Ordner", "DBF Ordner", "Ordner für temporäre Dateien", "EDI Ordner",
                          "Default Data Directory"}) {
    // emplace does not overwrite a key the caller already gave, so a value passed for one of these
    // folder keys takes precedence over dir.
    values.emplace(key, dir.string());
  }
  values.emplace("PLT Ordner", plt.string());
  std::vector<std::string> lines = base::SplitLines(test::ReadBytes(kData / "KV40.cfg")).lines;
  // A line that equals a key exactly has the line after it replaced. Keys are matched as UTF-8
  // before the code page conversion below, and a key on the last line has no value line and is
  // skipped.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (const auto v = values.find(lines[i]); v != values.end()) lines[i + 1] = v->second;
  }
  std::string bytes;
  for (const std::string& l : lines)
    bytes += base::Utf8ToCp437(l).bytes + "\r\n";
  return bytes;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search restarts one byte after each match, so overlapping matches count: "aa" in "aaa"
  // counts 2.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

TEST(Batch, ADamagedConfigurationOrHelpFileIsNamedOnceAndTheShippedOneServes) {
  struct Case {
    const char* name;
    const char* file;  // in the configuration folder (home), or "plt/KV40.err"
    std::string bytes;
    mode_t mode;
    std::string err;  // standard error holds this once, after "Datei <folder>/<file> "
  };
  test::TempDir scratch;
  // A valid configuration used only as bytes, for the cases that cut it in half or make it
  // unreadable.
  const std::string good = ShippedConfigWith("/x", "/x", {});
  const std::string err = test::ReadBytes(kData / "KV40.err");
  const Case cases[] = {
      {"empty configuration", "home/KV40.cfg", "", 0644,
       "ist leer ! Die mitgelieferten Einstellungen gelten."},
      {"binary configuration", "home/KV40.cfg",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0",
                   8),
       0644, "ist keine Textdatei (Steuerzeichen in Zeile 1) !"},
      {"configuration cut in half", "home/KV40.cfg", good.substr(0, good.size() / 2), 0644,
       "ist unvollständig"},
      {"unreadable configuration", "home/KV40.cfg", good, 0000, "kann nicht gelesen werden !"},
      {"binary recent files", "home/KV40.cff", std::string("KV40 Session\r\n\0\0\r\n", 18), 0644,
       "ist keine Textdatei (Steuerzeichen in Zeile 2) ! Die Liste"},
      {"unreadable recent files", "home/KV40.cff", "KV40 Session\r\n\r\n\r\n\r\n\r\n", 0000,
       "kann nicht gelesen werden ! Die Liste"},
      {"empty message help", "plt/KV40.err", "", 0644,
       "ist leer ! Die mitgelieferten Texte gelten."},
      {"message help cut off", "plt/KV40.err", err.substr(0, err.size() / 2), 0644,
       "ist abgeschnitten"},
      {"unreadable message help", "plt/KV40.err", err, 0000, "kann nicht gelesen werden !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "plt");
    test::WriteBytes(dir / "ohne.k40", SampleWith(79, "0"));  // unloaded: with messages
    // When the damaged file is not the configuration itself, a valid configuration is written that
    // points every folder at dir and the help folder at plt, so the damaged file is the run's only
    // fault.
    if (std::string(c.file) != "home/KV40.cfg") {
      test::WriteBytes(dir / "home/KV40.cfg", ShippedConfigWith(dir.path(), dir / "plt", {}));
    }
    test::WriteBytes(dir / c.file, c.bytes);
    // Mode 0000 makes the file unreadable for the ordinary user; root could still read it, which
    // is why the run is done as that user.
    ASSERT_EQ(chmod((dir / c.file).c_str(), c.mode), 0);
    GiveToOrdinaryUser(dir.path());
    const auto r = test::RunKv40AsOrdinaryUser(
        {"ohne.k40", "/I", "/NOGUI"}, dir.path(),
        {{"HOME", dir.path().string()}, {"XDG_RUNTIME_DIR", ""}, {"XDG_DATA_HOME", ""}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The damaged file must be named exactly once, with its full path, followed by the expected
    // text.
    EXPECT_EQ(Occurrences(r.err, "Datei " + (dir / c.file).string() + " " + c.err), 1u) << r.err;
    EXPECT_EQ(r.err.find("ungültiger"), std::string::npos) << r.err;  // no folder complaints
    // the report is written, its message section with the shipped texts
    EXPECT_NE(test::ReadBytes(dir / "ohne.txt").find("Fehler : Seq<1 (0.00 Welle)\t"),
              std::string::npos);
  }
}

TEST(Batch, UnusableSettingsAndDrawingTextsNeverReachADrawing) {
  test::TempDir dir;
  fs::copy_file(kData / "beispiel1.k40", dir / "beispiel1.k40");
  fs::create_directories(dir / "home");
  // The help folder is the source data folder; four settings get values that cannot be used in a
  // drawing.
  test::WriteBytes(dir / "home/KV40.cfg", ShippedConfigWith(dir.path(), kData,
                                                            {{"Textwinkel", "1e999"},
                                                             {"Textstil CAD", "TXT;8"},
                                                             {"Layer", "Be/maßung"},
                                                             {"Zoomfaktor", "-1e400"}}));
  auto r = test::RunKv40({"beispiel1.k40", "/CAD1:5", "/NOGUI"}, dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* said : {"Textwinkel \"1e999\"", "Layer 1 \"Be/maßung\"",
                           "Textstil CAD \"TXT;8\"", "Zoomfaktor \"-1e400\""}) {
    // Each unusable value is named exactly once on standard error, and the run still ends with 0.
    EXPECT_EQ(Occurrences(r.err, said), 1u) << said << r.err;
  }
  const std::string dxf = test::ReadBytes(dir / "beispiel1.dxf");
  for (const char* bad : {"inf", "nan", "Be/ma", "TXT;8"})
    EXPECT_EQ(dxf.find(bad), std::string::npos) << bad;
  // The drawing must contain neither the bad values nor non-finite numbers, and ezdxf's audit must
  // accept it.
  EXPECT_EQ(test::EzdxfAudit(dir / "beispiel1.dxf", true), "ok");

  // a free text of the drawing documentation 1e999 high and turned by 1e999 degrees
  std::vector<std::string> lines = base::SplitLines(test::ReadBytes(kData / "beispiel1.k40")).lines;
  ASSERT_EQ(lines.at(53), "10.12.2026||10.12.2026||||0||");
  lines.at(53) = "10.12.2026||10.12.2026||||1||";
  lines.insert(lines.begin() + 58, "20|30|1e999|1e999|Freitext");
  std::string bytes;
  for (const std::string& l : lines)
    bytes += base::Utf8ToCp437(l).bytes + "\r\n";
  test::WriteBytes(dir / "text.k40", bytes);
  // With the configuration removed, these runs use the shipped settings, so the text entry is the
  // only bad input.
  fs::remove(dir / "home/KV40.cfg");
  for (const char* sw : {"/CAD1:5", "/CAD2:5", "/CAD5:5"}) {
    SCOPED_TRACE(sw);
    r = test::RunKv40({"text.k40", sw, "/NOGUI"}, dir.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Zeile 59: \"20|30|1e999|1e999|Freitext\" ist keine Zahl"),
              std::string::npos)
        << r.err;
  }
  for (const char* file : {"text.dxf", "text.igs", "text.txt"}) {
    const std::string drawing = test::ReadBytes(dir / file);
    EXPECT_NE(drawing.find("Freitext"), std::string::npos) << file;
    // "e+9" also catches any exponent starting with 9 that "e+999" would miss, such as e+90.
    for (const char* bad : {"inf", "nan", "e+999", "e+9"})
      EXPECT_EQ(drawing.find(bad), std::string::npos) << file << " " << bad;
  }
}

TEST(GuiModule, MissingOrBrokenModuleGivesAClearMessage) {
  test::TempDir dir;
  test::WriteBytes(dir / "broken.so", "this is not a shared library");
  for (const fs::path& module : {dir / "nonexistent.so", dir / "broken.so"}) {
    SCOPED_TRACE(module.string());
    const auto r = test::RunKv40(
        {}, dir.path(), {{"QT_QPA_PLATFORM", "offscreen"}, {"KV40_GUI_MODULE", module.string()}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Bedienoberfläche"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace kv40
