// The PDF and SVG devices read by tools that are not ours: poppler (page size, embedded fonts,
// every text where the DXF of the same drawing has it, inside its box), xmllint and librsvg;
// the pens by layer; the failures that write nothing.
#include "cad/page_module/page_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

#include "cad/page_module/entry.h"
#include "cad/plot_program.h"
#include "cad/production_drawing.h"
#include "calc/driver.h"
#include "model/input_file.h"
#include "support/dxf_check.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

const std::string kCheck = std::string(KV40_TEST_DATA_DIR) + "/../support/page_check.py";

// The devices come from this test program itself, not from the module file.
const bool kBuiltIn = (UseBuiltInPageOutput(kv40_page_output), true);

// beispiel1.k40 calculated; batch drawings go to dir/<name>.<ext>.
struct Sheet {
  explicit Sheet(const test::TempDir& dir, const std::string& name) : random(7) {
    EXPECT_TRUE(kBuiltIn);
    EXPECT_TRUE(model::LoadInputFile(p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    calc::RecalcAll(p.connection, p.fmt(), p.cancel);
    p.random = &random;
    p.currentFile = (dir.path() / name).string();
  }
  // The drawing into currentFile + the device's extension.
  CadTarget To(CadDevice device) const { return NamedTarget(device, p.currentFile); }
  std::string Fault() const {
    return p.drawing.messages.empty() ? "" : p.drawing.messages.texts.back();
  }
  base::SeededRandom random;
  test::TestProgram t;
  app::Program& p = t.p;
};

std::string Quoted(const fs::path& f) {
  return "'" + f.string() + "'";
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The tiles of the page plan as page_check.py takes them.
std::string TileArgs(const PagePlan& plan) {
  std::string args;
  for (const PageTile& t : plan.tiles) {
    char tile[200];
    std::snprintf(tile, sizeof tile, " %.6Lf,%.6Lf,%.6Lf,%.6Lf,%.6Lf,%.6Lf,%.9Lf,%d", t.x0, t.y0,
                  t.width, t.height, t.pageX, t.pageY, t.scale, t.clip ? 1 : 0);
    args += tile;
  }
  return args;
}

TEST(PageOutput, EveryProductionEntryPrintsItsTextsWhereTheDxfHasThem) {
  struct Case {
    int entry;
    const char* size;  // pdfinfo's page size
  };
  const Case cases[] = {
      {1, "841.89 x 595.276 pts (A4)"},  // shaft view, across the page
      {3, "841.89 x 595.276 pts (A4)"},  // table, across: as high as it is wide
      {5, "595.276 x 841.89 pts (A4)"},  // shaft sheet at 1:1
      {6, "595.276 x 841.89 pts (A4)"},  // hub sheet
      {7, "841.89 x 595.276 pts (A4)"},  // tables at unequal scales
      {8, "1190.55 x 841.89 pts (A3)"},  // both sheets side by side on A3
      {9, "841.89 x 595.276 pts (A4)"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const std::string name = "entry" + std::to_string(c.entry);
    Sheet dxf(dir, name), pdf(dir, name);
    dxf.p.config.fmt.cadTextMode = 2;  // Windows-1252, as DXF readers take it
    DrawProductionEntry(dxf.p, dxf.To(CadDevice::Dxf), static_cast<ProductionEntry>(c.entry));
    DrawProductionEntry(pdf.p, pdf.To(CadDevice::Pdf), static_cast<ProductionEntry>(c.entry));
    ASSERT_FALSE(pdf.p.cancel) << pdf.Fault();
    const fs::path file = dir / (name + ".pdf");
    const std::string info = test::Shell("pdfinfo " + Quoted(file));
    EXPECT_TRUE(Has(info, c.size)) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
    // the fonts are in the file, with their characters' Unicode
    const std::string fonts = test::Shell("pdffonts " + Quoted(file));
    EXPECT_TRUE(std::regex_search(fonts, std::regex("\\+osifont +TrueType.* yes yes yes")))
        << fonts;
    EXPECT_FALSE(Has(fonts, " no ")) << fonts;
    // the sheets at 1:1, the other drawings with the scale of their page
    const auto layout = LayoutProduction(pdf.p.connection, pdf.p.fmt(), DataTableKind::Complete,
                                         static_cast<ProductionEntry>(c.entry));
    ASSERT_TRUE(layout);
    const auto plan = PlanPage(layout->paper, layout->xmin, layout->ymin, layout->xmax,
                               layout->ymax, pdf.p.fmt());
    ASSERT_TRUE(plan);
    const std::string text = test::Shell("pdftotext -layout " + Quoted(file) + " -");
    // a sheet states its scale in its title block, the page adds none
    std::size_t scales = 0;
    for (std::size_t at = text.find("Maßstab"); at != std::string::npos;
         at = text.find("Maßstab", at + 1))
      ++scales;
    EXPECT_EQ(scales, layout->paper ? layout->paper->sheets.size() : 1) << text;
    EXPECT_TRUE(Has(text, plan->scaleText)) << text;
    // where the DXF has its texts, as poppler reads them
    const std::string height = std::to_string(static_cast<double>(plan->height));
    EXPECT_EQ(
        test::Shell("/usr/bin/python3 '" + kCheck + "' texts " + Quoted(dir / (name + ".dxf")) +
                    " " + Quoted(file) + " " + height + TileArgs(*plan)),
        "ok\n");
  }
}

struct Word {
  std::string text;
  double x0, y0, x1, y1;  // mm from the page's upper left corner
};

// The words of a PDF as poppler finds them.
std::vector<Word> Words(const fs::path& pdf) {
  const std::string xml = test::Shell("pdftotext -bbox " + Quoted(pdf) + " -");
  const std::regex word(
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" "
      "yMax=\"([-\\d.]+)\">(.*?)</word>");
  std::vector<Word> words;
  constexpr double kMm = 25.4 / 72;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator();
       ++it) {
    const auto& m = *it;
    words.push_back({m[5], std::stod(m[1]) * kMm, std::stod(m[2]) * kMm, std::stod(m[3]) * kMm,
                     std::stod(m[4]) * kMm});
  }
  return words;
}

const Word* Find(const std::vector<Word>& words, const std::string& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// A drawing whose limits fill A4's printable area exactly: printed at 1:1, 10 mm in from the
// paper's left and lower edge.
void BeginPage(app::Program& p, CadDevice device) {
  CadBeginDrawing(p, NamedTarget(device, p.currentFile));
  CadLimits(p, 0, 0, 190, 277);
  CadEntities(p);
}

TEST(PageOutput, TextsAreRealTextInTheirBoxes) {
  test::TempDir dir;
  Sheet s(dir, "texts");
  app::Program& p = s.p;
  BeginPage(p, CadDevice::Pdf);
  CadTextStyle(p, 2, 0, 5, 2.5);  // a box of 2.5 mm per character
  CadText(p, "WWWWWWWWWW", 20, 200);
  CadTextStyle(p, 2, 0, 5, 5);
  CadTextJustify(p, 2, 0);  // ends at x = 100
  CadText(p, "abc", 100, 150);
  CadTextJustify(p, 1, 0);  // centred on x = 100
  CadText(p, "mid", 100, 120);
  CadTextJustify(p, 0, 0);
  CadText(p, "Zähnezahl ±0,05 µm Ø 30° Fußkreis", 20, 100);
  CadText(p, "Marke® ¬", 20, 80);  // characters osifont lacks: from DejaVu Sans
  CadEndSection(p);
  CadEndDrawing(p);
  ASSERT_FALSE(p.cancel) << s.Fault();
  const auto words = Words(dir / "texts.pdf");
  const Word* wide = Find(words, "WWWWWWWWWW");
  ASSERT_NE(wide, nullptr);
  EXPECT_NEAR(wide->x0, 30, 0.05);
  // pressed into its box in steps of a twentieth of its width
  EXPECT_LE(wide->x1 - wide->x0, 25.05) << "pressed into its box";
  EXPECT_GE(wide->x1 - wide->x0, 25 * 0.95 - 0.05) << "pressed into its box";
  const Word* right = Find(words, "abc");
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(right->x1, 110, 0.2);
  EXPECT_LT(right->x1 - right->x0, 14) << "not stretched to its box";
  const Word* centred = Find(words, "mid");
  ASSERT_NE(centred, nullptr);
  EXPECT_NEAR((centred->x0 + centred->x1) / 2, 110, 0.2);
  for (const char* w : {"Zähnezahl", "±0,05", "µm", "Ø", "30°", "Fußkreis", "Marke®", "¬"})
    EXPECT_NE(Find(words, w), nullptr) << w;
  const std::string fonts = test::Shell("pdffonts " + Quoted(dir / "texts.pdf"));
  for (const char* font :
       {"\\+osifont +TrueType.* yes yes yes", "\\+DejaVuSans +TrueType.* yes yes yes"})
    EXPECT_TRUE(std::regex_search(fonts, std::regex(font))) << fonts;
}

// Each layer's pen as the SVG file holds it: one path per pen, widths in mm of paper.
std::vector<std::string> Pens(const std::string& svg) {
  const std::regex path("<path style=\"([^\"]*)\"");
  const std::regex width("stroke-width:([\\d.]+);"), dash("stroke-dasharray:([^;]+);"),
      colour("stroke:(rgb\\([^)]*\\));");
  std::vector<std::string> pens;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    const std::string style = (*it)[1];
    std::smatch m;
    if (!std::regex_search(style, m, width)) continue;
    std::string pen = m[1];
    if (std::regex_search(style, m, dash)) pen += " " + m[1].str();
    if (std::regex_search(style, m, colour)) pen += " " + m[1].str();
    pens.push_back(pen);
  }
  return pens;
}

TEST(PageOutput, SvgWithIso128PensReadByLibrsvg) {
  test::TempDir dir;
  const std::vector<std::string> black = {
      "0.5 rgb(0%,0%,0%)",         "0.25 5.75,1,0.01,1 rgb(0%,0%,0%)",
      "0.25 2.75,1 rgb(0%,0%,0%)", "0.25 rgb(0%,0%,0%)",
      "0.35 rgb(0%,0%,0%)",        "0.5 rgb(0%,0%,0%)"};
  const std::vector<std::string> colours = {
      "0.5 rgb(100%,0%,0%)",           "0.25 5.75,1,0.01,1 rgb(100%,100%,0%)",
      "0.25 2.75,1 rgb(100%,100%,0%)", "0.25 rgb(100%,100%,0%)",
      "0.35 rgb(0%,100%,0%)",          "0.5 rgb(100%,0%,0%)"};
  for (const bool inColour : {false, true}) {
    SCOPED_TRACE(inColour ? "layer colours" : "black on white");
    Sheet s(dir, "pens");
    app::Program& p = s.p;
    p.config.pageLayerColours = inColour;
    BeginPage(p, CadDevice::Svg);
    for (int layer = 0; layer <= 5; ++layer) {
      CadLayer(p, layer);
      CadLine(p, 10, 10.0L * layer, 100, 10.0L * layer);
    }
    CadEndSection(p);
    CadEndDrawing(p);
    ASSERT_FALSE(p.cancel) << s.Fault();
    const fs::path svg = dir / "pens.svg";
    const std::string bytes = test::ReadBytes(svg);
    EXPECT_TRUE(Has(bytes, "width=\"210mm\" height=\"297mm\"")) << bytes.substr(0, 300);
    EXPECT_EQ(Pens(bytes), inColour ? colours : black);
    EXPECT_EQ(test::Shell("xmllint --noout " + Quoted(svg) + " 2>&1"), "");
    // 5 pixels per mm
    const fs::path png = dir / "pens.png";
    EXPECT_EQ(
        test::Shell("rsvg-convert -d 127 -p 127 " + Quoted(svg) + " -o " + Quoted(png) + " 2>&1"),
        "");
    const std::string head = test::ReadBytes(png).substr(16, 8);
    ASSERT_EQ(head.size(), 8u);
    const auto be32 = [&](int at) {
      unsigned v = 0;
      for (int i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(head[static_cast<std::size_t>(at + i)]);
      return v;
    };
    EXPECT_EQ(be32(0), 1050u);
    EXPECT_EQ(be32(4), 1485u);
  }
}

// Texts of one style go to cairo together, but each keeps its layer's colour.
TEST(PageOutput, TextsOfOneStyleKeepTheirLayersColours) {
  test::TempDir dir;
  Sheet s(dir, "colours");
  app::Program& p = s.p;
  p.config.pageLayerColours = true;
  BeginPage(p, CadDevice::Svg);
  CadTextStyle(p, 2, 0, 5, 1);
  for (int layer : {0, 4, 0}) {
    CadLayer(p, layer);
    CadText(p, "Zahn", 20, 100 + 20.0L * layer);
  }
  CadEndSection(p);
  CadEndDrawing(p);
  ASSERT_FALSE(p.cancel) << s.Fault();
  const std::string svg = test::ReadBytes(dir / "colours.svg");
  // the glyphs as cairo groups them: fill colour, then the glyphs used (the scale text is black)
  const std::regex group(R"(<g style="fill:(rgb\([^)]*\));[^"]*">((?:\s*<use [^>]*/>)+))");
  std::map<std::string, int> glyphs;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator();
       ++it) {
    const std::string uses = (*it)[2];
    glyphs[(*it)[1]] += static_cast<int>(std::count(uses.begin(), uses.end(), '<'));
  }
  EXPECT_EQ(glyphs["rgb(100%,0%,0%)"], 8) << "two texts of layer 0, red";
  EXPECT_EQ(glyphs["rgb(0%,100%,0%)"], 4) << "one of layer 4, green";
}

TEST(PageOutput, AFailedDrawingWritesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    void (*draw)(app::Program& p);
    const char* message;  // part of the drawing's last message
  };
  const Case cases[] = {
      {"a folder where the file should go",
       [](app::Program& p) {
         fs::create_directory(p.currentFile + ".pdf");
         BeginPage(p, CadDevice::Pdf);
         CadLine(p, 0, 0, 10, 10);
       },
       "kann nicht geschrieben werden"},
      {"a number that is not finite",
       [](app::Program& p) {
         BeginPage(p, CadDevice::Pdf);
         CadLine(p, 0, 0, std::nan(""), 10);
       },
       "Ungültige Zahl in CadLine"},
      {"limits without area",
       [](app::Program& p) {
         CadBeginDrawing(p, NamedTarget(CadDevice::Pdf, p.currentFile));
         CadLimits(p, 0, 0, 0, 10);
         CadEntities(p);
       },
       "Zeichnungsgrenzen ohne Breite oder Höhe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    Sheet s(dir, "fails");
    c.draw(s.p);
    CadEndSection(s.p);
    CadEndDrawing(s.p);
    EXPECT_TRUE(s.p.cancel);
    EXPECT_TRUE(Has(s.Fault(), c.message)) << s.Fault();
    EXPECT_FALSE(fs::is_regular_file(dir / "fails.pdf"));
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
      files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 0u) << "no temporary file left behind";
  }
}

// The plot device writes the drawing as PDF beside its DXF; the shipped plot program shows that
// PDF and makes one with LibreCAD only when asked.
TEST(PageOutput, ThePlotProgramGetsThePdfBesideItsDxf) {
  test::TempDir dir;
  Sheet s(dir, "plot");
  s.p.config.tempDir = dir.path().string() + "/";
  s.p.config.plotCommands[0] = "true gravolt.dxf";
  s.t.ui.AnswerTextUnchanged();
  DrawProductionEntry(s.p, CadDevice::Plot, ProductionEntry::ShaftSheet);
  ASSERT_FALSE(s.p.cancel) << s.Fault();
  const fs::path dxf = s.p.drawing.CadFileName;
  const fs::path pdf = PlotPdfFile(dxf.string());
  EXPECT_EQ(pdf.parent_path(), dxf.parent_path());
  EXPECT_EQ(test::EzdxfAudit(dxf, true), "ok");
  const std::string info = test::Shell("pdfinfo " + Quoted(pdf));
  EXPECT_TRUE(Has(info, "595.276 x 841.89 pts (A4)")) << info;
  EXPECT_TRUE(Has(info, "Creator:         KV40 1.3")) << info;
  // the shipped plot program takes that PDF as it is ...
  const fs::path script = fs::path(KV40_BINARY).parent_path() / "kv40-plot";
  EXPECT_EQ(test::Shell(Quoted(script) + " --no-show " + Quoted(dxf) + " 2>&1"),
            pdf.string() + "\n");
  EXPECT_TRUE(Has(test::Shell("pdfinfo " + Quoted(pdf)), "Creator:         KV40 1.3"));
  // ... and has LibreCAD make one from the DXF when asked
  EXPECT_EQ(test::Shell(Quoted(script) + " --librecad --no-show " + Quoted(dxf) + " 2>&1"),
            pdf.string() + "\n");
  const std::string libre = test::Shell("pdfinfo " + Quoted(pdf));
  EXPECT_TRUE(Has(libre, "Pages:")) << libre;
  EXPECT_FALSE(Has(libre, "KV40 1.3")) << libre;
}

}  // namespace
}  // namespace kv40::cad
