// The production drawing through the kernel: DXF files that ezdxf accepts with the sheets'
// inserts where the insertion table puts them, title block and table texts, hatching, the
// repeatable break lines, and the drawing's failures kept apart from the calculation.
#include "cad/production_drawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/driver.h"
#include "model/input_file.h"
#include "support/dxf_check.h"
#include "support/occt.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

// The probe script lies beside the test data in the support folder, and Probe runs it with
// /usr/bin/python3.
const std::string kProbe = std::string(KV40_TEST_DATA_DIR) + "/../support/drawing_probe.py";

// beispiel1.k40 calculated; batch drawings go to dir/<name>.<ext>.
struct Sample {
  // Members are built in declaration order before this body runs, so t and the reference p are
  // ready here. currentFile has no extension because To adds the device's own.
  explicit Sample(const test::TempDir& dir, const std::string& name = "sheet",
                  std::uint64_t seed = 1)
      : random(seed) {
    EXPECT_TRUE(model::LoadInputFile(p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    calc::RecalcAll(p.connection, p.fmt(), p.cancel);
    // p.random points at this Sample's generator, so the seed given here decides the random parts
    // of the drawing, such as the break lines.
    p.random = &random;
    p.currentFile = (dir.path() / name).string();
    p.config.tempDir = dir.path().string() + "/";
  }
  // The drawing into currentFile + the device's extension.
  CadTarget To(CadDevice device) const { return NamedTarget(device, p.currentFile); }
  // Fault returns the drawing's first message, or "" when there is none; the tests attach it to
  // failed assertions.
  std::string Fault() const {
    return p.drawing.messages.empty() ? "" : p.drawing.messages.texts.front();
  }
  base::SeededRandom random;
  test::TestProgram t;
  app::Program& p = t.p;
};

// The check name, the DXF path and the block are each passed in single quotes. An empty block
// arrives as '' so the script always gets three arguments.
std::string Probe(const std::string& what, const fs::path& dxf, const std::string& block = "") {
  return test::Shell("/usr/bin/python3 '" + kProbe + "' " + what + " '" + dxf.string() + "' '" +
                     block + "'");
}

// Reading in binary keeps the bytes exact for the byte-for-byte comparison of drawings.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ProductionDrawing, EveryEntryWrittenAsDxfPassesEzdxf) {
  test::TempDir dir;
  // Entries 1 to 9 are cast to ProductionEntry, and each is written to its own entryN.dxf, so a
  // failed audit names its entry.
  for (int e = 1; e <= 9; ++e) {
    SCOPED_TRACE(e);
    Sample s(dir, "entry" + std::to_string(e));
    DrawProductionEntry(s.p, s.To(CadDevice::Dxf), static_cast<ProductionEntry>(e));
    ASSERT_FALSE(s.p.cancel) << s.Fault();
    EXPECT_EQ(test::EzdxfAudit(dir / ("entry" + std::to_string(e) + ".dxf"), true), "ok");
  }
}

TEST(ProductionDrawing, WrittenAsIgesTheyReadInOpenCascadeWithTheDxfsExtents) {
  test::TempDir dir;
  for (const auto e :
       {ProductionEntry::ShaftView, ProductionEntry::HubView, ProductionEntry::Tables,
        ProductionEntry::BothSheets, ProductionEntry::Quick}) {
    SCOPED_TRACE(static_cast<int>(e));
    Sample s(dir);
    // Both formats are drawn from the same calculated state into sheet.dxf and sheet.igs, so their
    // extents must agree.
    DrawProductionEntry(s.p, s.To(CadDevice::Dxf), e);
    DrawProductionEntry(s.p, s.To(CadDevice::Iges), e);
    ASSERT_FALSE(s.p.cancel) << s.Fault();
    const test::OcctReading iges = test::ReadWithOcct(dir / "sheet.igs");
    const test::OcctReading dxf = test::DxfGeometryBox(dir / "sheet.dxf");
    EXPECT_TRUE(iges.ran);
    EXPECT_TRUE(iges.failLines.empty()) << iges.checkList;
    ASSERT_TRUE(iges.hasBox && dxf.hasBox);
    // three decimals in the IGES file
    EXPECT_NEAR(iges.xmin, dxf.xmin, 2e-3);
    EXPECT_NEAR(iges.ymin, dxf.ymin, 2e-3);
    EXPECT_NEAR(iges.xmax, dxf.xmax, 2e-3);
    EXPECT_NEAR(iges.ymax, dxf.ymax, 2e-3);
  }
}

TEST(ProductionDrawing, BothSheetsInsertFramesViewsAndTablesAsTheInsertionTableSays) {
  test::TempDir dir;
  Sample s(dir);
  // Each probe line gives the block name, the insertion point, two scale factors and a last column
  // that is 0 throughout.
  DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::BothSheets);
  ASSERT_FALSE(s.p.cancel) << s.Fault();
  // da1 = 49.5619, b1 = 45, b2 = 40, dB = 50, mn = 2: the shaft's scale 75 / da1 = 1.513259
  // at 100 - 45 * 1.513259 / 2, the hub's 1.2 at 220 + 100 - 40 * 1.2 / 2
  EXPECT_EQ(Probe("inserts", dir / "sheet.dxf"),
            "FRAME_1 0.000000 0.000000 1.000000 1.000000 0.000000\n"
            "FRAME_2 220.000000 0.000000 1.000000 1.000000 0.000000\n"
            "TABELL1 45.000000 50.000000 1.000000 1.000000 0.000000\n"
            "WELLE 65.951665 235.000000 1.513259 1.513259 0.000000\n"
            "TABELL2 265.000000 50.000000 1.000000 1.000000 0.000000\n"
            "NABE 296.000000 235.000000 1.200000 1.200000 0.000000\n");
}

TEST(ProductionDrawing, TheTitleBlockShowsTheLastEightChanges) {
  test::TempDir dir;
  Sample s(dir);
  // Twelve changes are more than the eight rows, so only entries 5 to 12 may appear.
  s.p.docu.changeCount = 12;
  for (int i = 0; i < 12; ++i) {
    s.p.docu.changeList[static_cast<std::size_t>(i)].changeText =
        "Änderung " + std::to_string(i + 1);
    s.p.docu.changeList[static_cast<std::size_t>(i)].editor = "ab";
  }
  s.p.connection.zname[1] = "Welle 50";
  s.p.connection.znr[1] = "KV40-0001-01";
  DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::ShaftSheet);
  ASSERT_FALSE(s.p.cancel) << s.Fault();
  const std::string texts = Probe("texts", dir / "sheet.dxf", "FRAME_1");
  // The first column holds a letter for the change's number, not the editor "ab": entry 5 gives
  // "e" and entry 12 gives "l". The rows step by (40.1 - 10.7) / 7 = 4.2 mm.
  EXPECT_TRUE(Has(texts, "21.0000 10.7000 e\n")) << texts;  // entry 5, the oldest shown
  EXPECT_TRUE(Has(texts, "27.0000 10.7000 Änderung 5\n"));
  EXPECT_TRUE(Has(texts, "21.0000 40.1000 l\n"));  // entry 12 in row 8
  EXPECT_FALSE(Has(texts, "Änderung 4\n"));
  EXPECT_TRUE(Has(texts, "120.0000 32.5000 Welle 50\n"));
  EXPECT_TRUE(Has(texts, "120.0000 12.0000 KV40-0001-01\n"));
  for (const char* fixed : {" Zust.\n", " Bearb.\n", " Gepr.\n", " Norm\n", " Blatt\n",
                            " Weitergabe sowie Vervielfältigung dieser Unterlage, Ver-\n"}) {
    EXPECT_TRUE(Has(texts, fixed)) << fixed;
  }
}

TEST(ProductionDrawing, TheTablesShowPinsWhenTheOptionIsSet) {
  test::TempDir dir;
  for (const bool pins : {false, true}) {
    SCOPED_TRACE(pins);
    Sample s(dir);
    s.p.connection.pinTable = pins;
    DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::ShaftTable);
    ASSERT_FALSE(s.p.cancel) << s.Fault();
    // "*" probes the texts of every block, so rows are found wherever the table lies.
    const std::string texts = Probe("texts", dir / "sheet.dxf", "*");
    // With pins the pin dimension row replaces the span width row, and only the shaft's title
    // appears.
    EXPECT_EQ(Has(texts, "Prüfmaß Mi (DM=4) nom"), pins) << texts;
    EXPECT_EQ(Has(texts, "Zahnweite (k=4) W"), !pins);
    EXPECT_TRUE(Has(texts, "ZAHNWELLE "));
    EXPECT_FALSE(Has(texts, "ZAHNNABE "));
  }
}

TEST(ProductionDrawing, TheShaftEndHatchLiesInsideItsOutline) {
  test::TempDir dir;
  Sample s(dir);
  DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::ShaftView);
  ASSERT_FALSE(s.p.cancel) << s.Fault();
  // The probe answers "ok" when the hatch of block WLSTUMP stays inside its outline.
  EXPECT_EQ(Probe("hatch", dir / "sheet.dxf", "WLSTUMP"), "ok\n");
}

TEST(ProductionDrawing, BreakLinesRepeatForTheSameSeed) {
  test::TempDir dir;
  std::string files[3];
  // Two equal seeds and one different seed: the files are named hub0 to hub2 so no run overwrites
  // another.
  const std::uint64_t seeds[3] = {7, 7, 8};
  for (int i = 0; i < 3; ++i) {
    Sample s(dir, "hub" + std::to_string(i), seeds[i]);
    DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::HubView);
    ASSERT_FALSE(s.p.cancel) << s.Fault();
    files[i] = ReadFile(dir / ("hub" + std::to_string(i) + ".dxf"));
  }
  // Equal bytes for equal seeds mean every other part of the file is just as repeatable.
  EXPECT_EQ(files[0], files[1]);
  EXPECT_NE(files[0], files[2]);
}

TEST(ProductionDrawing, NoFiniteScaleGivesNoDrawingAndLeavesTheCalculationAlone) {
  test::TempDir dir;
  Sample s(dir);
  // A hub face width of 0 gives no finite scale for the hub view, so the hub sheet cannot be laid
  // out.
  s.p.connection.b[2] = 0;
  const int messages = s.p.connection.log.messageCount;
  DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::HubSheet);
  EXPECT_TRUE(s.p.cancel);
  EXPECT_FALSE(s.Fault().empty());
  // Exactly one message is shown, and it is the drawing's own fault.
  EXPECT_EQ(s.t.ui.MessageTexts(), std::vector<std::string>{s.Fault()});
  EXPECT_FALSE(fs::exists(dir / "sheet.dxf"));
  EXPECT_FALSE(s.p.connection.log.fatal);
  // The calculation's log is unchanged: no fatal flag and no new message, because the drawing's
  // failure is kept apart from it.
  EXPECT_EQ(s.p.connection.log.messageCount, messages);
}

TEST(ProductionDrawing, AFatalCalculationShowsTheMessageListInstead) {
  test::TempDir dir;
  Sample s(dir);
  // With z5482 = 0 the recalculation ends fatally, so drawing shows the message list instead.
  s.p.connection.z5482 = 0;  // "Fatal  : z = 0 !"
  calc::RecalcAll(s.p.connection, s.p.fmt(), s.p.cancel);
  ASSERT_TRUE(s.p.connection.log.fatal);
  s.t.ui.Cancel(test::PromptKind::Choose);  // the message list, closed
  DrawProductionEntry(s.p, s.To(CadDevice::Dxf), ProductionEntry::Quick);
  EXPECT_FALSE(fs::exists(dir / "sheet.dxf"));
  // No pending answers means the queued cancel was used, so the message list was really shown.
  EXPECT_EQ(s.t.ui.Pending(), 0u);
}

TEST(ProductionDrawing, TheMenuDrawsEachChosenEntryUntilBack) {
  test::TempDir dir;
  Sample s(dir);
  // Entry 3 is drawn first, then the tenth item ends the menu, as the two prompts show.
  s.t.ui.AnswerChoose(3).AnswerChoose(10);
  ProductionDrawing(s.p, s.To(CadDevice::Dxf), 0);
  const auto asked = s.t.ui.Of(test::PromptKind::Choose);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].text, "Bitte wählen ..");
  // Ten items, with Quick as the ninth, matching entries 1 to 9 and a last item for back.
  EXPECT_EQ(asked[0].items.size(), 10u);
  EXPECT_EQ(asked[0].items[8], "Quick");
  EXPECT_TRUE(fs::exists(dir / "sheet.dxf"));
}

}  // namespace
}  // namespace kv40::cad
