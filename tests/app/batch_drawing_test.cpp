// The batch drawing "/CADi:j": devices, the views table, and the exit codes.
#include "app/batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/message_log.h"
#include "support/dxf_check.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::app {
namespace {

namespace fs = std::filesystem;

// A minimal drawing, built in the section order begin, limits, tables, entities with two crossing
// lines, end of section, end of drawing.
void DrawCross(cad::GraphicSession& p, const cad::CadTarget& target) {
  cad::CadBeginDrawing(p, target);
  cad::CadLimits(p, 0, 0, 10, 10);
  cad::CadTables(p, 0);
  cad::CadEntities(p);
  cad::CadLine(p, 0, 0, 10, 10);
  cad::CadLine(p, 0, 10, 10, 0);
  cad::CadEndSection(p);
  cad::CadEndDrawing(p);
}

// View 1 draws the cross. View 2 is listed but has no draw function, which the batch reports as a
// drawing that does not exist.
const cad::DrawingView kViews[] = {{1, "Kreuz", DrawCross}, {2, "leer", nullptr}};

TEST(BatchDrawing, DevicesViewsAndExitCodes) {
  struct Case {
    const char* name;
    int device;
    int j;
    const char* blocker;  // a folder of the output file's name: it cannot be written
    int exitCode;
    const char* file;     // written, or nullptr
    const char* failure;  // the start of the last message shown, or nullptr: none shown
  };
  const char* kOnlyFiles =
      "/CAD3: im Batch gibt es nur die Geräte 1 (DXF), 2 (IGES), 5 (TXT), 6 (PDF), 7 (SVG) und 8 "
      "(STEP).";
  // Each case runs in a fresh folder with current file "probe", so a written file is probe plus
  // the device's extension. Refusals and write failures end with 1; a missing view ends with 0 but
  // still shows its message.
  const Case cases[] = {
      {"DXF", 1, 1, nullptr, 0, "probe.dxf", nullptr},
      {"listing", 5, 1, nullptr, 0, "probe.txt", nullptr},
      {"IGES", 2, 1, nullptr, 0, "probe.igs", nullptr},
      {"screen refused", 3, 1, nullptr, 1, nullptr, kOnlyFiles},
      {"plot refused", 4, 1, nullptr, 1, nullptr, "/CAD4: im Batch gibt es nur"},
      {"no such device", 9, 1, nullptr, 1, nullptr, "/CAD9: im Batch gibt es nur"},
      // the solids of the tooth-form views 8 to 10 only
      {"STEP of a drawing", 8, 1, nullptr, 1, nullptr, "/CAD8:1: Auf das Gerät 8 (STEP)"},
      // nothing to draw is no failure, but it is said
      {"a view not drawn yet", 1, 2, nullptr, 0, nullptr,
       "/CAD1:2: Zeichnung 2 gibt es nicht, nichts geschrieben."},
      {"j outside the table", 1, 99, nullptr, 0, nullptr,
       "/CAD1:99: Zeichnung 99 gibt es nicht, nichts geschrieben."},
      {"the file cannot be written", 1, 1, "probe.dxf", 1, nullptr,
       "Die Zeichnung 1 wurde nicht geschrieben.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    test::TestProgram t;
    t.p.currentFile = (dir / "probe").string();
    // A folder named like the output file makes writing it fail. The file count below skips it,
    // because it is not a regular file.
    if (c.blocker != nullptr) fs::create_directory(dir / c.blocker);
    EXPECT_EQ(RunBatchDrawing(t.p, c.device, c.j, kViews), c.exitCode);
    // failures are told through the Ui, nothing else is
    const auto shown = t.ui.MessageTexts();
    if (c.failure == nullptr) {
      // The streamed front() is evaluated only when the expectation fails, that is when shown is
      // not empty.
      EXPECT_TRUE(shown.empty()) << shown.front();
    } else {
      ASSERT_FALSE(shown.empty());
      // Only the start of the last message is compared, so text after it may vary.
      EXPECT_TRUE(shown.back().starts_with(c.failure)) << shown.back();
    }
    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      files += e.is_regular_file() ? 1 : 0;
    }
    // Exactly one regular file for a written case and none otherwise, so a failing run leaves no
    // partial file.
    EXPECT_EQ(files, c.file != nullptr ? 1u : 0u);
    if (c.file != nullptr) {
      EXPECT_TRUE(fs::exists(dir / c.file));
    }
  }
}

TEST(BatchDrawing, AFailedCalculationDrawsNothing) {
  test::TempDir dir;
  test::TestProgram t;
  t.p.currentFile = (dir / "probe").string();
  // A fatal entry in the spec's log is enough for the batch to refuse to draw; the box repeats the
  // log text after its first line.
  model::AddMessage(t.p.connection.log, "Fatal  : z = 0 !");
  EXPECT_EQ(RunBatchDrawing(t.p, 1, 1, kViews), 1);
  EXPECT_FALSE(fs::exists(dir / "probe.dxf"));
  EXPECT_EQ(t.ui.MessageTexts(),
            std::vector<std::string>{
                "Keine Zeichnung: die Berechnung ist fehlgeschlagen.\nFatal  : z = 0 !"});
}

TEST(BatchDrawing, FromTheShell) {
  test::TempDir dir;
  fs::copy_file(fs::path(KV40_SOURCE_DATA_DIR) / "beispiel1.k40", dir / "beispiel1.k40");
  // Through the real program, a view outside the table ends with 0, and the screen device ends
  // with 1 and names /CAD3 on standard error.
  const auto none = test::RunKv40({"beispiel1.k40", "/CAD1:99", "/NOGUI"}, dir.path());
  EXPECT_EQ(none.exitCode, 0) << none.err;
  const auto screen = test::RunKv40({"beispiel1.k40", "/CAD3:1", "/NOGUI"}, dir.path());
  EXPECT_EQ(screen.exitCode, 1);
  EXPECT_NE(screen.err.find("/CAD3"), std::string::npos) << screen.err;
  std::size_t files = 0;
  // Anything but the input file counts, folders included, so neither run may leave output behind.
  for (const auto& e : fs::directory_iterator(dir.path()))
    files += e.path().extension() == ".k40" ? 0 : 1;
  EXPECT_EQ(files, 0u);
}

TEST(BatchDrawing, TheProductionDrawingViewsWriteDxfIgesAndListing) {
  test::TempDir dir;
  fs::copy_file(fs::path(KV40_SOURCE_DATA_DIR) / "beispiel1.k40", dir / "beispiel1.k40");
  for (const int j : {1, 2, 3, 4, 5, 6, 7, 13}) {
    SCOPED_TRACE(j);
    // The outputs are removed before each view, so the checks below see the files of this run and
    // not of an earlier view.
    for (const char* ext : {"dxf", "igs", "txt"})
      fs::remove(dir / (std::string("beispiel1.") + ext));
    const std::string n = std::to_string(j);
    const auto dxf = test::RunKv40({"beispiel1.k40", "/CAD1:" + n, "/NOGUI"}, dir.path());
    EXPECT_EQ(dxf.exitCode, 0) << dxf.err;
    // The DXF must pass the ezdxf audit; the listing and IGES are checked only for a size above
    // 1000 bytes.
    EXPECT_EQ(test::EzdxfAudit(dir / "beispiel1.dxf", true), "ok");
    const auto listing = test::RunKv40({"beispiel1.k40", "/CAD5:" + n, "/NOGUI"}, dir.path());
    EXPECT_EQ(listing.exitCode, 0) << listing.err;
    EXPECT_GT(fs::file_size(dir / "beispiel1.txt"), 1000u);
    const auto iges = test::RunKv40({"beispiel1.k40", "/CAD2:" + n, "/NOGUI"}, dir.path());
    EXPECT_EQ(iges.exitCode, 0) << iges.err;
    EXPECT_GT(fs::file_size(dir / "beispiel1.igs"), 1000u);
  }
  // the hub's break lines come out the same in every batch run
  std::string hub[2];
  for (std::string& file : hub) {
    // Two runs of view 2 must produce byte-identical DXF files.
    ASSERT_EQ(test::RunKv40({"beispiel1.k40", "/CAD1:2", "/NOGUI"}, dir.path()).exitCode, 0);
    file = test::ReadBytes(dir / "beispiel1.dxf");
  }
  EXPECT_EQ(hub[0], hub[1]);
}

// PDF and SVG come from the page module, which only those runs load: the program itself links
// neither cairo nor a text shaper, and a missing module is a clear error that writes nothing.
TEST(BatchDrawing, PdfAndSvgFromTheModuleThatOnlyTheirRunsLoad) {
  test::TempDir dir;
  fs::copy_file(fs::path(KV40_SOURCE_DATA_DIR) / "beispiel1.k40", dir / "beispiel1.k40");
  const std::string needed = test::Shell("readelf -d '" + std::string(KV40_BINARY) + "'");
  // readelf -d lists the NEEDED libraries of the binary. This first check makes sure the listing
  // was read at all before the absence of cairo, pango and harfbuzz counts.
  EXPECT_NE(needed.find("NEEDED"), std::string::npos) << needed;
  EXPECT_EQ(needed.find("cairo"), std::string::npos) << needed;
  EXPECT_EQ(needed.find("pango"), std::string::npos) << needed;
  EXPECT_EQ(needed.find("harfbuzz"), std::string::npos) << needed;
  struct Case {
    const char* name;
    const char* device;
    const char* module;  // KV40_CAIRO_MODULE, "" for the built one
    int exitCode;
    const char* file;  // written, or nullptr
    bool loadsCairo;
  };
  const Case cases[] = {
      {"DXF", "/CAD1:5", "", 0, "beispiel1.dxf", false},
      {"PDF", "/CAD6:5", "", 0, "beispiel1.pdf", true},
      {"SVG", "/CAD7:5", "", 0, "beispiel1.svg", true},
      {"PDF without its module", "/CAD6:5", "/nonexistent/libkv40cairo.so", 1, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* ext : {".dxf", ".pdf", ".svg"})
      fs::remove(dir / (std::string("beispiel1") + ext));
    // LD_DEBUG=libs makes the dynamic loader log each library it initialises to standard error
    // with "calling init: ", which shows whether libcairo was loaded in this run. An empty
    // KV40_CAIRO_MODULE selects the built module.
    const auto run = test::RunKv40({"beispiel1.k40", c.device, "/NOGUI"}, dir.path(),
                                   {{"LD_DEBUG", "libs"}, {"KV40_CAIRO_MODULE", c.module}});
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.err.find("calling init: ") != std::string::npos &&
                  run.err.find("libcairo.so") != std::string::npos,
              c.loadsCairo);
    if (c.file != nullptr) {
      EXPECT_TRUE(fs::exists(dir / c.file));
    }
    // A module path that cannot be loaded ends with 1, names the path in the error and writes no
    // PDF.
    if (c.exitCode != 0) {
      EXPECT_NE(run.err.find("Das Modul der PDF/SVG-Ausgabe kann nicht geladen werden: "
                             "/nonexistent/libkv40cairo.so"),
                std::string::npos)
          << run.err;
      EXPECT_FALSE(fs::exists(dir / "beispiel1.pdf"));
    }
  }
}

}  // namespace
}  // namespace kv40::app
