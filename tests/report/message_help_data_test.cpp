// The shipped message help file data/KV40.err: an entry for every message the program can
// record, and a layout that the 14-character key rule reads without surprises.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "base/format.h"
#include "base/text_file.h"
#include "base/utf8.h"
#include "model/message_log.h"
#include "report/message_help_file.h"
#include "support/temp_dir.h"

namespace kv40::report {
namespace {

// The folder of the shipped data files, given as a macro when the tests are built; the tests read
// KV40.err from it both directly and through pltDir.
const char* const kDataDir = KV40_SOURCE_DATA_DIR;

// Every text that the calculation, the math routines, the tooth forms and drawings and the
// table lookups record, with the part numbers and values they append.
std::vector<std::string> RecordedMessages() {
  // Texts are listed whole, as the program records them; the cut to the log's slot length happens
  // where they are used, so the long text about Neuberechnung is still checked by its first
  // characters only.
  std::vector<std::string> m = {
      // driver, DIN 5482 block and geometry
      "Fatal  : z = 0 !", "Fatal  : mn = 0 !", "Fatal  : alpha = 0 !", "Fatal  : x > 1.5",
      "Fatal  : da1=df1 !", "Fatal  : da2=df2 !", "Fatal  : alpha !", "Fatal  : beta > 45!",
      "Fatal  : mn <= 0!", "Fatal  : b <= 0!", "Fatal  : Unit0", "Fatal  : KV7", "Fatal  : Unit2",
      "Fatal  : alpha wt !", "Fatal  : ArcCos(cos(alpha t)*d/da)>1 ! (acos)",
      // tolerance tables
      "Fatal  : TolCode W !", "Fatal  : TolCode X !", "Fatal  : Toleranz I",
      // inspection dimensions
      "Fatal  : Zahnweite ! (acos)", "Fehler : Dm ball !", "Fatal  : Kugelmaß DmMess !",
      "Fehler : DmMess (pow)", "Fehler : DmMess (acos)", "Fehler : kmess (acos)",
      // load capacity
      "Fatal  : KA = 0 !", "Fatal  : mue = 0 !", "Fatal  : Ri, Rigr.", "Fatal  : re = 0 !",
      "ze (sqrt)", "Sigma bn (pow)", "tau tn (pow)", "Warnung: tau max / Re > 0.7 !",
      // meshing checks
      "Fehler : g alpha (sqrt)", "Fehler : dnf1 (sqrt)", "Fehler : dnf2 (sqrt)",
      "Fatal  : db > da !  (1) (acos)", "Fatal  : db > da !  (2) (acos)",
      "Fatal  : db > da  (1) (acos)", "Fatal  : db > da  (2) (acos)", "Fatal  : spez.Gleiten !",
      "Fehler : Rs (pow)", "Unbrauchbare Ergebnisse - bitte Neuberechnung durchführen !",
      "Eingriffstörungen !",
      // math routines
      "Error: function tan in Unit math", "Error: ArcSin in unit math",
      "Error: function ArcCos in math", "Error: ArcInv in unit math",
      // tooth forms, drawings, tables
      "Fatal  : d = 0 !", "Warnung: ArcLimit", "Fatal  : n schraff !", "Fatal  : schraff schnittp",
      "Fatal  : QSORT2 error", "Fatal  : DIN 6885 Datenbank",
      // inputs the calculation refuses, results that are not finite
      "Fatal  : z nicht in 2..1000 !", "Fatal  : mn nicht in 0.05..100 !",
      "Fatal  : connKind nicht in 1..3 !", "Fatal  : KA nicht in 0.1..10 !",
      "Fatal  : TN nicht in 0..1e7 !", "Fatal  : Tmax nicht in 0..1e7 !",
      "Fatal  : ISO-Maß > 3150 mm !", "Fatal  : nicht endlich: Tszul",
      "Fatal  : fW nicht in 0.1..10 !", "Fatal  : Klambda nicht in 0.1..10 !",
      "Fatal  : tolfeld1 nicht in 1..18 !", "Fatal  : tolfeld2 nicht in 1..6 !",
      "Fatal  : r1 nicht in 0..1.42 !", "Fatal  : r2 nicht in 0..0.577 !",
      "Fatal  : kmin nicht in 0..1.1 !", "Fehler : Zeile 15 keine Zahl !",
      "Fehler : Zeile 104 keine Zahl !"};
  // Each factor name gives its own text, and its 14-character key differs by name, e.g. "Fatal  :
  // fS1 n", so each factor needs its own entry in the file.
  for (const std::string f : {"fS1", "fS2", "fH1", "fH2", "fL1", "fL2"})
    m.push_back("Fatal  : " + f + " nicht in 0.1..10 !");
  // For tolreihe the first 14 characters are "Fatal  : tolre" for both parts, so one entry serves
  // both; DM gives "Fatal  : DM1 n" and "Fatal  : DM2 n", which need separate entries.
  for (const std::string part : {"1", "2"}) {
    m.push_back("Fatal  : tolreihe" + part + " nicht in 1..9 !");
    m.push_back("Fatal  : DM" + part + " nicht in 0.01..1000 !");
    m.push_back("Fatal  : MdR ArcInv !  (" + part + ")");
  }
  for (const std::string d : {"d1", "d2", "d3", "d4"})
    m.push_back("Fatal  : " + d + " nicht in 1..3150 !");
  for (const std::string b : {"b0", "b1", "b2"})
    m.push_back("Fatal  : " + b + " nicht in 0.1..10000 !");
  for (const std::string re : {"Re1", "Re2"})
    m.push_back("Fatal  : " + re + " nicht in 1..5000 !");
  // In most of these texts the part number falls after the 14th character, so one entry answers
  // both parts; in texts such as "Fatal  : z1 < 2!" it lies inside the key.
  for (const std::string part : {"1", "2"}) {
    for (const std::string& text : {
             "Fatal  : z" + part + " < 2!",
             "Fatal  : df <=0 ! (" + part + ")",
             "Fehler : kmn < 0 !  (" + part + ")",
             "Fehler : Dm ball !  (" + part + ")",
             "Fehler : Eingr.stör. da" + part + " !",
             "Fehler : db > da  (" + part + ") !",
             "Warnung: Tsn < 2Rs !  (" + part + ")",
             "Warnung: Spitzzahn ! (" + part + ")",
             "Warnung: Unterschnitt ! (" + part + ")",
             "Fehler : Zahnspiel < 0 ! (" + part + ")",
             "Warnung: Zahnspiel < 0.12mn ! (" + part + ")",
             "Messkugeldurchmesser " + part + " !",
             "Messzaehnezahl " + part + " !",
             "Warnung: Asne < Aau !  (" + part + ")",
             "Fehler : dNf < dFf ! (" + part + ")",
             "Fehler : dFf ! (" + part + ")",
         }) {
      m.push_back(text);
    }
  }
  // The values 0.0 and 0.83 give texts that differ only after "Fehler : Seq<1" or "Fehler :
  // Smax<", their 14-character keys, so each pair checks that one entry answers whatever number
  // follows.
  const base::NumberFormat nf;
  for (const std::string name : {"Welle", "Nabe"}) {
    for (const long double s : {0.0L, 0.83L}) {
      m.push_back("Fehler : Seq<1 (" + base::FormatFixed(nf, 1, 2, s) + " " + name + ")");
      m.push_back("Fehler : Smax<1 (" + base::FormatFixed(nf, 1, 2, s) + " " + name + ")");
    }
  }
  // All four share the key "Fehler : tol =", so they check that a single entry answers every
  // tolerance code.
  for (const int q : {0, 3, 13, 15})
    m.push_back("Fehler : tol = " + std::to_string(q) + " !");
  // Type numbers 0 to 99 are all listed; the 14-character key ends at the first character after
  // "Werkstofftyp ", so the numbers are served through a few leading-character keys.
  for (int type = 0; type <= 99; ++type) {
    m.push_back("Werkstofftyp " + base::IntZeroPad(type, 2) + " nicht gefunden.");
  }
  return m;
}

// True when the line would be taken as the key of any message; each message is first cut to the
// log's slot length, as AddMessage stores it, so the check sees what a lookup would compare.
bool MatchesAnyMessage(const std::string& line, const std::vector<std::string>& messages) {
  for (const std::string& m : messages) {
    if (IsHelpKey(line, base::CutChars(m, model::kMessageLength))) return true;
  }
  return false;
}

// Each recorded text, alone in a fresh log, must find its cause and remedy in the shipped file:
// kNoDescription means that no key matched, and the minimum of 20 characters rejects near-empty
// lines.
TEST(ShippedHelpFile, ExplainsEveryRecordedMessage) {
  app::Program p;
  p.config.pltDir = kDataDir;
  // The assertion stops the test and prints the path when the shipped file is not where
  // MessageHelpPath looks.
  ASSERT_TRUE(std::filesystem::exists(MessageHelpPath(p))) << MessageHelpPath(p);
  for (const std::string& text : RecordedMessages()) {
    SCOPED_TRACE(text);
    // The log is reset for each text, so message number 1 is the text just added.
    ResetMessages(p.connection.log);
    AddMessage(p.connection.log, text);  // as the calculation records it: cut to 36 characters
    const std::string cause = MessageCause(p, 1);
    EXPECT_NE(cause, kNoDescription);
    EXPECT_GT(cause.size(), 20u);
    EXPECT_GT(MessageRemedy(p, 1).size(), 20u);
  }
}

// Lines before the first line that serves as a message key count as titles; everything after them
// must form key, cause and remedy triples.
TEST(ShippedHelpFile, IsTitleLinesThenEntriesOfThreeLines) {
  const std::vector<std::string> messages = RecordedMessages();
  const base::ReadResult read = base::ReadTextFile(std::string(kDataDir) + "/KV40.err");
  ASSERT_TRUE(read.text);
  const std::vector<std::string>& lines = read.text->lines;
  std::size_t n = 0;
  while (n < lines.size() && !MatchesAnyMessage(lines[n], messages))
    ++n;
  // At least one title line must come before the first key.
  EXPECT_GE(n, 1u) << "title lines";
  // A file of n title lines and 3k further lines holds k entries; any remainder means that an
  // entry lost or gained a line and the triples after it are shifted.
  ASSERT_EQ((lines.size() - n) % 3, 0u) << "entries of three lines after the title";
  for (; n < lines.size(); n += 3) {
    SCOPED_TRACE(lines[n]);
    // Every key serves a message, and no cause or remedy could be taken for a key.
    EXPECT_TRUE(MatchesAnyMessage(lines[n], messages));
    EXPECT_FALSE(MatchesAnyMessage(lines[n + 1], messages));
    EXPECT_FALSE(MatchesAnyMessage(lines[n + 2], messages));
  }
}

// The file is checked byte by byte: each LF must follow a CR, each CR must precede an LF, and no
// line may exceed 255 bytes without its CR LF.
TEST(ShippedHelpFile, IsCp437WithCrLfLinesAHistoricReaderTakesWhole) {
  const std::string bytes = test::ReadBytes(std::string(kDataDir) + "/KV40.err");
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(bytes.ends_with("\r\n"));
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line feed without CR at byte " << i;
      // i - 1 - lineStart is the line's length without CR and LF: for "ab\r\n" at the start, the
      // LF at i = 3 gives 3 - 1 - 0 = 2.
      EXPECT_LE(i - 1 - lineStart, 255u) << "line at byte " << lineStart;
      lineStart = i + 1;
    } else if (bytes[i] == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
    }
  }
  // Umlauts are single CP437 bytes, not UTF-8 sequences.
  EXPECT_NE(bytes.find("Z\x84hnezahl"), std::string::npos);
  // 0xC3 is the UTF-8 lead byte of letters such as ä, ö and ü, so it must not appear anywhere in
  // the file.
  EXPECT_EQ(bytes.find("\xC3"), std::string::npos);
}

}  // namespace
}  // namespace kv40::report
