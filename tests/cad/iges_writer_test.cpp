// The IGES device: exact bytes of its sections and entities, and files that Open CASCADE reads.
#include "cad/iges_writer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/kernel.h"
#include "support/occt.h"
#include "support/sample_drawing.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

// A fixed time, so the global section's time stamp is the same on every run.
// StartGlobalAndTerminateSections expects it byte for byte.
constexpr base::DateTime kNow{2026, 1, 5, 9, 8, 7};

// The output of one drawing: the texts passed to the writer's message callback, and its bytes
// split into lines.
struct Written {
  std::vector<std::string> messages;
  std::vector<std::string> lines;  // without the line ends
};

// Splits the bytes at each CRLF. Each piece between two CRLFs is one line, without its end.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", at);
    out.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// The lines of one section, without the section letter and sequence number.
std::vector<std::string> Section(const std::vector<std::string>& lines, char letter) {
  // IGES records are 80 columns wide, with the section letter in column 73 (index 72). Lines of
  // any other length are skipped, and only columns 1–72 are kept, dropping the letter and the
  // sequence number.
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.size() == 80 && l[72] == letter) out.push_back(l.substr(0, 72));
  return out;
}

// Removes the blanks that pad the fixed-width fields, so expectations can be written without them.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ')
    s.pop_back();
  return s;
}

// Builds a writer from config, kNow and the file name, with a callback that collects messages. It
// sets the limits and layer 0 before draw runs, then reads Bytes() without calling Finish.
template <class F>
Written Draw(const std::string& file, F&& draw, model::Config config = {}) {
  Written w;
  IgesWriter iges(config, kNow, file, [&](const std::string& m) { w.messages.push_back(m); });
  iges.Limits(-10, -10, 40, 30);
  iges.Layer(0);
  draw(iges);
  w.lines = Lines(iges.Bytes());
  return w;
}

// Shows that only the file name's stem ("zahn") reaches the global section, without its folder or
// extension. The terminate line counts the lines of each section: S 2, G 5, D 2, P 1.
TEST(IgesWriter, StartGlobalAndTerminateSections) {
  const Written w = Draw("/some/folder/zahn.igs", [](IgesWriter& g) { g.Line(0, 0, 10, 5); });
  const std::vector<std::string> expected = {
      "IGES-Datei generiert von KV40                                           S0000001",
      "Uebersetzer von QUENTAR GMBH, Uebersetzerversion 3.1                    S0000002",
      ",,4HFILE,4Hzahn,9HKV40 V1.3,13HKV40 IGES 1.3,                           G0000001",
      "16,38,6,99,15,                                                          G0000002",
      "4Hzahn,1.0,2,2HMM,32767,3.2767D1,                                       G0000003",
      "13H260105.081107,1.0D-8,40,                                             G0000004",
      "4HKV40,4HKV40,4,0;                                                      G0000005",
      "     110       1       1       1       0                        00000000D0000001",
      "     110               0       1                                        D0000002",
      "110,0.000,0.000,0.0,10.000,5.000,0.0;                                  1P0000001",
      "S0000002G0000005D0000002P0000001                                        T0000001",
  };
  EXPECT_EQ(w.lines, expected);
  EXPECT_TRUE(w.messages.empty());
}

TEST(IgesWriter, EntityParameters) {
  struct Case {
    const char* name;
    void (*draw)(IgesWriter&);
    // Only columns 1–64 of each P line, trimmed. Columns 65–72 hold the pointer back to the
    // entity's directory entry.
    std::vector<std::string> params;  // P lines without the DE field
  };
  const Case cases[] = {
      {"circle: start and end on the right",
       [](IgesWriter& g) { g.Circle(10, 10, 5); },
       {"100,0.0,10.000,10.000,15.000,10.000,15.000,10.000;"}},
      {"arc from its start to its end angle",
       [](IgesWriter& g) { g.Arc(0, 0, 0, 90, 2); },
       {"100,0.0,0.000,0.000,2.000,0.000,0.000,2.000;"}},
      {"solid: five groups, outline 1-2-4-3",
       [](IgesWriter& g) { g.Solid(0, 0, 1, 0, 0, 1, 1, 1); },
       {"106,1,5,0.0,0.000,0.000,", "1.000,0.000,", "1.000,1.000,", "0.000,1.000,",
        "0.000,0.000;"}},
      {"text: its box and the Hollerith text in bytes",
       [](IgesWriter& g) {
         // With height 2 and width 0.5, each character is 1 wide. "Maß Ä" becomes "Mass Ae", 7
         // characters, which gives the box 7 by 2 below. The angle of 90 degrees is written as
         // 1.570796 radians.
         CadTextFormat f;
         f.height = 2;
         f.width = 0.5;
         f.angle = 90;
         g.Text("Maß Ä", 1, 2, f);
       },
       {"212,1,7,7.000,2.000,1,,1.570796,0,0,1.000,2.000,0.0,", "7HMass Ae;"}},
      {"a long parameter text: cut after its last comma within 63 characters",
       [](IgesWriter& g) { g.Line(123456.789, 123456.789, 123456.789, 123456.789); },
       {"110,123456.789,123456.789,0.0,123456.789,123456.789,0.0;"}},
  };
  // In each case the circle's start and end points are both (x + r, y), the arc from 0 to 90
  // degrees with radius 2 runs from (2, 0) to (0, 2), and the solid lists its third and fourth
  // corners swapped and closes back at the first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Written w = Draw("a.igs", c.draw);
    std::vector<std::string> params;
    for (const auto& l : Section(w.lines, 'P'))
      params.push_back(Trimmed(l.substr(0, 64)));
    EXPECT_EQ(params, c.params);
  }
}

TEST(IgesWriter, ParameterTextOfAHundredCharactersTakesTwoLines) {
  // 110 and six numbers of 13 to 15 characters: 100 characters in all
  const Written w = Draw("a.igs", [](IgesWriter& g) {
    // Numbers are written with three decimals, so -1234567890.12 appears as -1234567890.120.
    g.Line(1234567890.123L, -1234567890.123L, 1234567890.123L, -1234567890.12L);
  });
  const auto p = Section(w.lines, 'P');
  ASSERT_EQ(p.size(), 2u);
  // The first line is cut after its last comma that still fits in 64 columns, and the rest goes on
  // the second line.
  const std::string first = Trimmed(p[0].substr(0, 64));
  EXPECT_EQ(first, "110,1234567890.123,-1234567890.123,0.0,1234567890.123,");
  EXPECT_EQ(Trimmed(p[1].substr(0, 64)), "-1234567890.120,0.0;");
  // Columns 65–72 hold the directory pointer, 1, right-aligned in eight columns.
  EXPECT_EQ(p[0].substr(64), "       1");
}

// Each entity takes two D lines. The parameter pointer of each entity is the sum of the P lines
// before it: 1, then 1 + 1 = 2, then 2 + 5 = 7.
TEST(IgesWriter, DirectoryPointers) {
  const Written w = Draw("a.igs", [](IgesWriter& g) {
    g.Line(0, 0, 1, 1);
    g.Solid(0, 0, 1, 0, 0, 1, 1, 1);
    g.Line(0, 0, 2, 2);
  });
  const auto d = Section(w.lines, 'D');
  ASSERT_EQ(d.size(), 6u);
  // DE pointers 1, 3, 5; parameter pointers 1, 2, 7 (the solid takes five lines)
  EXPECT_EQ(d[0].substr(8, 8), "       1");
  EXPECT_EQ(d[2].substr(8, 8), "       2");
  // Columns 25–32 of an entity's second D line give its count of P lines: 5 for the solid.
  EXPECT_EQ(d[3].substr(24, 8), "       5");
  EXPECT_EQ(d[4].substr(8, 8), "       7");
  const auto p = Section(w.lines, 'P');
  EXPECT_EQ(p.back().substr(64), "       5");
}

}  // namespace
}  // namespace kv40::cad
namespace kv40::cad {
namespace {

// In this drawing "NIX" is inserted but never defined, which gives the single message and no 408
// instance. "LINE" scaled by 1.5 at (1, 2) turns (0, 0)-(10, 0) into (1, 2)-(16, 2), written
// directly as a 110.
TEST(IgesWriter, UnknownScaledAndCrowdedSubfigures) {
  // a subfigure inserted before it exists, one inserted at a scale, one with 300 members
  const Written w = Draw("a.igs", [](IgesWriter& g) {
    g.Insert("NIX", 0, 0, 0, 1, 1);
    g.Block("LINE");
    g.Line(0, 0, 10, 0);
    g.EndBlock();
    g.Insert("LINE", 1, 2, 0, 1.5L, 1.5L);
    g.Block("MANY");
    for (int k = 0; k < 300; ++k)
      g.Line(0, k, 1, k);
    g.EndBlock();
  });
  EXPECT_EQ(w.messages, std::vector<std::string>{"Blockname NIX not found !"});
  std::vector<std::string> params;
  for (const auto& l : Section(w.lines, 'P'))
    params.push_back(Trimmed(l.substr(0, 64)));
  // no instance of the unknown subfigure; the scaled one drawn at its size
  for (const auto& p : params)
    EXPECT_NE(p.rfind("408,", 0), 0u) << p;
  EXPECT_NE(std::find(params.begin(), params.end(), "110,1.000,2.000,0.0,16.000,2.000,0.0;"),
            params.end());
  // the 308 of MANY: 300 members in 25 groups of twelve, the last one ended by ";"
  const auto head = std::find(params.begin(), params.end(), "308,0,4HMANY,300,");
  ASSERT_NE(head, params.end());
  // The head line plus 25 lines of twelve member pointers each: 300 / 12 = 25.
  EXPECT_EQ(params.end() - head, 26);
  EXPECT_EQ(params.back().back(), ';');
  // definitions no instance refers to are blanked: readers would draw them at the origin
  for (const auto& d : Section(w.lines, 'D')) {
    // Only 308 lines whose columns 65–66 are not blank are checked. Their status field must start
    // with 01, the IGES status for blanked.
    if (d.rfind("     308", 0) == 0 && d.substr(64, 2) != "  ") {
      EXPECT_EQ(d.substr(64), "01000200");
    }
  }
}

// TAB at (2, 10) with scales 0.6 and 0.75 maps (10, 20) to (2 + 6, 10 + 15) = (8, 25). The text
// moves to (2.6, 11.5) with height 4 · 0.75 = 3, and each character is 0.4 · 3 = 1.2 wide, which
// makes 6 for five characters.
TEST(IgesWriter, AnUnevenlyScaledInsertIsDrawnAtBothScales) {
  // a table drawn 0.6 wide and 0.75 high: lines and texts follow both scales silently; a
  // circle cannot, stays round and is reported
  const Written w = Draw("a.igs", [](IgesWriter& g) {
    g.Block("TAB");
    g.Line(0, 0, 10, 20);
    g.Text("Modul", 1, 2, {0, 4, 0, 0.5L, 0, 0});
    g.EndBlock();
    g.Insert("TAB", 2, 10, 0, 0.6L, 0.75L);
    g.Block("RING");
    g.Circle(0, 0, 10);
    g.EndBlock();
    g.Insert("RING", 0, 0, 0, 1, 4);
  });
  // Only RING is reported; TAB's lines and texts follow both scales without a message.
  EXPECT_EQ(w.messages, std::vector<std::string>{"IGES: Block RING ungleich skaliert"});
  std::vector<std::string> params;
  for (const auto& l : Section(w.lines, 'P'))
    params.push_back(Trimmed(l.substr(0, 64)));
  const auto has = [&](const std::string& p) {
    return std::find(params.begin(), params.end(), p) != params.end();
  };
  EXPECT_TRUE(has("110,2.000,10.000,0.0,8.000,25.000,0.0;"));
  // five characters 3 high and 0.5 * 0.6 / 0.75 wide each
  EXPECT_TRUE(has("212,1,5,6.000,3.000,1,,0.000000,0,0,2.600,11.500,0.0,"));
  // the circle at the mean scale 2
  EXPECT_TRUE(has("100,0.0,0.000,0.000,20.000,0.000,20.000,0.000;"));
}

TEST(IgesWriter, LongFileNameStaysInTheColumns) {
  // A name of 70 characters forces the global section onto more than its usual five lines. Every
  // line must still be exactly 80 columns.
  const Written w = Draw(std::string(70, 'n') + ".igs", [](IgesWriter& g) { g.Line(0, 0, 1, 1); });
  const auto global = Section(w.lines, 'G');
  EXPECT_GT(global.size(), 5u);
  for (const auto& l : w.lines)
    EXPECT_EQ(l.size(), 80u) << l;
}

TEST(IgesWriter, KeepsNoWorkFile) {
  test::TempDir dir;
  const auto here = std::filesystem::current_path();
  // Makes the temporary folder the current one, so any work file written under a relative name
  // would show up in it.
  std::filesystem::current_path(dir.path());
  {
    IgesWriter iges({}, kNow, (dir / "out.igs").string(), [](const std::string&) {});
    iges.Limits(0, 0, 1, 1);
    iges.Line(0, 0, 1, 1);
    // Before Finish the folder is still empty.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    EXPECT_TRUE(iges.Finish());
  }
  // Restored only after the block, so the writer is destroyed while the temporary folder is still
  // current.
  std::filesystem::current_path(here);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"out.igs"});
}

TEST(IgesWriter, OpenCascadeReadsEveryEntity) {
  test::TempDir dir;
  const auto file = dir / "a_file_name_well_over_twenty_five_characters_long.igs";
  model::Config config;
  IgesWriter iges(config, kNow, file.string(), [](const std::string&) {});
  iges.Limits(-10, -10, 60, 60);
  iges.Block("TOOTH");
  iges.Layer(5);
  iges.Line(0, 0, 10, 5);
  iges.Arc(0, 0, 0, 90, 2);
  iges.EndBlock();
  iges.Block("GEAR");  // nested
  iges.Insert("TOOTH", 0, 0, 90, 1, 1);
  iges.EndBlock();
  for (int layer = 0; layer < 32; ++layer) {
    iges.Layer(layer);
    iges.Circle(layer, 0, 0.5L);
  }
  iges.Insert("TOOTH", 5, 5, 30, 1, 1);
  iges.Insert("GEAR", 40, 40, 0, 1, 1);
  iges.Insert("TOOTH", 40, 0, 0, 2, 2);      // line to (60, 10)
  // Turning (10, 5) by 90 degrees twice gives (-10, -5); scaled by 1.5 that is (-15, -7.5), and
  // placed at (0, 20) it becomes (-15, 12.5), the xmin below. TOOTH at (40, 0) scaled 2 reaches
  // (60, 10), the xmax, and GEAR at (40, 40) puts (-5, 10) at (35, 50), the ymax. The radius-0.5
  // circles at y = 0 set ymin to -0.5.
  iges.Insert("GEAR", 0, 20, 90, 1.5, 1.5);  // the line turned twice ends at (-15, 12.5)
  CadTextFormat f;
  iges.Text("Zähne", 1, 2, f);
  iges.Solid(0, 0, 1, 0, 0, 1, 1, 1);
  ASSERT_TRUE(iges.Finish());
  const test::OcctReading r = test::ReadWithOcct(file);
  ASSERT_TRUE(r.ran) << "occt-draw did not run";
  EXPECT_TRUE(r.failLines.empty()) << r.checkList;
  ASSERT_TRUE(r.hasBox);
  EXPECT_NEAR(r.xmin, -15, 1e-3);
  EXPECT_NEAR(r.ymin, -0.5, 1e-3);
  EXPECT_NEAR(r.xmax, 60, 1e-3);
  EXPECT_NEAR(r.ymax, 50, 1e-3);
}

// Every call of the drawing kernel once, on the IGES device: Open CASCADE reads it without a
// failure, and its geometry spans what the same drawing spans as DXF.
TEST(IgesWriter, TheKernelsDrawingReadsInOpenCascade) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.currentFile = (dir / "sample").string();
  // The same sample is drawn twice, into sample.igs and sample.dxf. The DXF's box is the
  // reference, within 2e-3.
  test::DrawSample(t.p, NamedTarget(CadDevice::Iges, t.p.currentFile));
  ASSERT_FALSE(t.p.cancel);
  test::DrawSample(t.p, NamedTarget(CadDevice::Dxf, t.p.currentFile));
  ASSERT_FALSE(t.p.cancel);
  const test::OcctReading iges = test::ReadWithOcct(dir / "sample.igs");
  const test::OcctReading dxf = test::DxfGeometryBox(dir / "sample.dxf");
  ASSERT_TRUE(iges.ran);
  EXPECT_TRUE(iges.failLines.empty()) << iges.checkList;
  ASSERT_TRUE(iges.hasBox);
  ASSERT_TRUE(dxf.hasBox);
  EXPECT_NEAR(iges.xmin, dxf.xmin, 2e-3);
  EXPECT_NEAR(iges.ymin, dxf.ymin, 2e-3);
  EXPECT_NEAR(iges.xmax, dxf.xmax, 2e-3);
  EXPECT_NEAR(iges.ymax, dxf.ymax, 2e-3);
}

}  // namespace
}  // namespace kv40::cad
