// The spreadsheet commands: the workbooks they write, read back with openpyxl cell by cell, and
// the spreadsheet program they open.
#include "report/spreadsheet.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/driver.h"
#include "model/input_file.h"
#include "support/read_workbook.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::report {
namespace {
namespace fs = std::filesystem;

// The sample input files live here; SetUp copies beispiel1.k40 out of it, so every test writes
// only into its own temporary folder.
const fs::path kData = KV40_SOURCE_DATA_DIR;

class Spreadsheet : public ::testing::Test {
 protected:
  // The temporary folder and the data folder both point at the test's folder, so every workbook
  // lands beside welle.k40. The input is recalculated after loading so the printout has results to
  // show. The final check confirms that loading made welle the current file, which the commands
  // need: the "not saved yet" case shows that an empty name stops them.
  void SetUp() override {
    p.config.tempDir = dir.path().string() + "/";
    p.dataDir = dir.path().string() + "/";
    test::WriteBytes(dir / "welle.k40", test::ReadBytes(kData / "beispiel1.k40"));
    ASSERT_TRUE(model::LoadInputFile(p, "welle"));
    calc::RecalcAll(p.connection, p.fmt(), p.cancel);
    ASSERT_EQ(p.currentFile, "welle");
  }

  // The one workbook handed to the opener; its cells.
  std::map<std::string, std::string> Opened(const std::string& workbook) {
    // Opened expects exactly one start on the fake desktop, of a path ending in /xdg-open, with
    // the workbook as its argument. The starts are cleared so that Opened can be called again.
    // Without exactly one start the map comes back empty, and the at() lookups that follow fail
    // instead of reading some other workbook.
    EXPECT_FALSE(p.cancel);
    EXPECT_EQ(t.desktop.started.size(), 1u);
    if (t.desktop.started.size() != 1u) return {};
    EXPECT_TRUE(t.desktop.started[0].first.ends_with("/xdg-open"));
    EXPECT_EQ(t.desktop.started[0].second, workbook);
    t.desktop.started.clear();
    return test::ReadWorkbook(workbook);
  }

  // dir is declared first, so it is built before the program object that writes into it and
  // destroyed after it.
  test::TempDir dir;
  test::TestProgram t;
  // p refers into t, so the fixture and the commands under test share the same program state.
  app::Program& p = t.p;
};

TEST_F(Spreadsheet, StartPutsTheInputFileIntoColumnA) {
  ASSERT_TRUE(StartSpreadsheet(p));
  const auto cells = Opened((dir / "welle.xlsx").string());
  struct Case {
    const char* cell;
    std::string value;
  };
  // ReadWorkbook prefixes each value with its type. The notes on A79 and A81 give the line as it
  // stands in the input: decimals that are all zeros come back as int, and a real fraction comes
  // back as float.
  const Case cases[] = {
      {"A2", "str:KV40   Passverzahnung DIN 5482"},
      {"A3", "str:Version 1.3"},
      {"A10", "str:KV40-0001-01"},
      {"A51", "str:ÄNDERUNGEN"},
      {"A52", "int:0"},
      {"A79", "int:800"},     // "800.0000000"
      {"A81", "float:1.25"},  // "1.2500000"
      {"A88", "str:TRUE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // A missing cell yields "(empty)" instead of an exception from at(), so an absent cell fails
    // only its own case.
    EXPECT_EQ(cells.count(c.cell) ? cells.at(c.cell) : "(empty)", c.value);
  }
  EXPECT_EQ(cells.count("A8"), 0u) << "an empty line leaves its cell empty";
  EXPECT_EQ(cells.count("B1"), 0u) << "column A only";
  // The streamed text is built only when the check fails, so at() runs only when an "error" key
  // exists, and then it shows that error's text.
  EXPECT_EQ(cells.count("error"), 0u) << cells.at("error");
}

TEST_F(Spreadsheet, WhatStopsTheStart) {
  const std::string workbook = (dir / "welle.xlsx").string();
  const std::string noProgram =
      "Excel kann nicht gestartet werden\n(kein Programm für Arbeitsmappen gefunden; xdg-open; "
      "die Arbeitsmappe liegt in " +
      workbook + ")";
  const std::string openerFailed =
      "Excel kann nicht gestartet werden\n(xdg-open mit Exit-Code 3 beendet: no method "
      "available; die Arbeitsmappe liegt in " +
      workbook + ")";
  struct Case {
    const char* name;
    std::string currentFile;
    bool known;  // the desktop names a program for workbooks
    bool opens;  // the opener does not give up at once
    std::size_t started;
    std::string message;
  };
  // The cases share one fixture, and the loop resets prompts, cancel, the current file and the
  // desktop fakes before each one. "weg" names a file that was never written. Only the last case
  // reaches the opener, which fails with exit code 3.
  const Case cases[] = {
      {"not saved yet", "", true, true, 0,
       "Zuerst müssen Sie Ihre Eingabedaten speichern (Menü \"Datei->Speichern\")"},
      {"saved file is gone", "weg", true, true, 0, "File not found. Use \"File->Save\""},
      {"no program for workbooks: the opener is not even started", "welle", false, true, 0,
       noProgram},
      {"the opener gives up", "welle", true, false, 1, openerFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.ui.ClearPrompts();
    p.cancel = false;
    p.currentFile = c.currentFile;
    t.desktop.hasDefaultProgram = c.known;
    t.desktop.failure.reset();
    if (!c.opens) t.desktop.failure = model::ProgramFailure{true, 3, 0, "no method available"};
    StartSpreadsheet(p);
    // The command counts as cancelled only when the opener never ran; once xdg-open has started,
    // its failure is shown as a message but cancel stays false.
    EXPECT_EQ(p.cancel, c.started == 0);  // a failure after the start is only told
    EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(t.desktop.started.size(), c.started);
    t.desktop.started.clear();
  }
  EXPECT_EQ(t.desktop.mimeTypes.back(), kWorkbookMimeType);
}

TEST_F(Spreadsheet, ExportSavesChangedInputsFirst) {
  // znr[1] ends up in cell A10, as the first test shows. Marking the input modified checks that
  // the export saves the file before writing the workbook.
  p.connection.znr[1] = "KV40-0099-01";
  p.modified = true;
  ExportInputToSpreadsheet(p);
  EXPECT_FALSE(p.modified);
  const auto cells = Opened((dir / "welle.xlsx").string());
  EXPECT_EQ(cells.at("A10"), "str:KV40-0099-01");
}

TEST_F(Spreadsheet, PrintoutOneFieldPerCell) {
  p.config.askTextDevice = true;  // the printout asks nothing all the same
  PrintoutToSpreadsheet(p);
  EXPECT_TRUE(p.config.askTextDevice);
  EXPECT_FALSE(p.writer.forcedDevice.has_value());
  const auto cells = Opened((dir / "welle_Ausdruck.xlsx").string());
  std::string row;
  for (const auto& [cell, value] : cells) {
    // The map is ordered by cell name, so the last match wins; substr(1) drops a one-letter column
    // and leaves the row number.
    if (value == "str:Normalmodul") row = cell.substr(1);
  }
  ASSERT_FALSE(row.empty());
  EXPECT_EQ(cells.at("B" + row), "str:mn");
  EXPECT_EQ(cells.at("C" + row), "str:mm");
  EXPECT_EQ(cells.at("D" + row), "int:2");  // "   2,0000" with the export's decimal comma
  EXPECT_EQ(cells.count("E" + row), 0u);
  EXPECT_EQ(cells.count("error"), 0u);
}

TEST_F(Spreadsheet, PrintoutOfAFailedCalculationShowsTheMessages) {
  // A fatal message makes the printout ask a Choose prompt first. That prompt is cancelled in
  // advance, so no workbook is written and nothing is opened.
  p.connection.log.fatal = true;
  model::AddMessage(p.connection.log, "Fatal  : erfunden");
  t.ui.Cancel(test::PromptKind::Choose);
  PrintoutToSpreadsheet(p);
  EXPECT_EQ(t.ui.Of(test::PromptKind::Choose).size(), 1u);
  EXPECT_TRUE(t.desktop.started.empty());
  EXPECT_FALSE(fs::exists(dir / "welle_Ausdruck.xlsx"));
}

TEST_F(Spreadsheet, GridWithHeadings) {
  PreviewGrid grid;
  grid.headings = PreviewHeadings(p.fmt());
  PreviewRow row;
  row.cells[0] = "w.k40";
  row.cells[2] = "007";
  row.cells[4] = " 50.00";
  row.cells[8] = "-0.050";
  // The row's cells 0, 2, 4 and 8 land in columns A, C, E and I: " 50.00" comes back as int 50 and
  // "-0.050" as float -0.05. FailedRow keeps only the file name of its path and puts the message
  // in column S. Comparing the whole map also proves that every other cell stays empty.
  grid.rows = {row, FailedRow("/x/kaputt.k40", "2026/01/02", "Fehler: Datei nicht lesbar")};
  ExportGridToSpreadsheet(p, grid);
  const auto cells = Opened((dir / "KV40_Tabelle.xlsx").string());
  const std::map<std::string, std::string> expected{
      {"A1", "str:File"},       {"B1", "str:Date  y/m/d"},
      {"C1", "str:1 (Welle)"},  {"D1", "str:2 (Nabe)"},
      {"E1", "str:dB [mm]"},    {"F1", "str:m [mm]"},
      {"G1", "str:alpha [°]"},  {"H1", "str:z"},
      {"I1", "str:x"},          {"J1", "str:l [mm]"},
      {"K1", "str:TN [Nm]"},    {"L1", "str:Tmax [Nm]"},
      {"M1", "str:Material 1"}, {"N1", "str:Material 2"},
      {"O1", "str:S eq 1"},     {"P1", "str:S eq 2"},
      {"Q1", "str:S max 1"},    {"R1", "str:S max 2"},
      {"S1", "str:Status"},     {"A2", "str:w.k40"},
      {"C2", "str:007"},        {"E2", "int:50"},
      {"I2", "float:-0.05"},    {"A3", "str:kaputt.k40"},
      {"B3", "str:2026/01/02"}, {"S3", "str:Fehler: Datei nicht lesbar"},
  };
  EXPECT_EQ(cells, expected);
}

TEST_F(Spreadsheet, WorkbookThatCannotBeWritten) {
  // This folder does not exist, so the workbook cannot be written, and the message must name its
  // path.
  p.config.tempDir = (dir / "fehlt").string() + "/";
  EXPECT_FALSE(StartSpreadsheet(p));
  EXPECT_TRUE(p.cancel);
  ASSERT_EQ(t.ui.MessageTexts().size(), 1u);
  EXPECT_TRUE(t.ui.MessageTexts()[0].find("fehlt/welle.xlsx") != std::string::npos)
      << t.ui.MessageTexts()[0];
  EXPECT_TRUE(t.desktop.started.empty());
}

// Without the spreadsheet module the command says so and writes nothing; the rest of the
// program runs on.
TEST_F(Spreadsheet, WithoutItsModule) {
  // The checks before unsetenv are EXPECT rather than ASSERT, so the variable is always removed
  // and later tests load the real module.
  setenv("KV40_XLSX_MODULE", (dir / "fehlt.so").c_str(), 1);
  EXPECT_FALSE(StartSpreadsheet(p));
  unsetenv("KV40_XLSX_MODULE");
  EXPECT_TRUE(p.cancel);
  ASSERT_EQ(t.ui.MessageTexts().size(), 1u);
  EXPECT_NE(t.ui.MessageTexts()[0].find("Das Modul des Tabellenexports"), std::string::npos)
      << t.ui.MessageTexts()[0];
  EXPECT_FALSE(fs::exists(dir / "welle.xlsx"));
  EXPECT_TRUE(t.desktop.started.empty());
}

}  // namespace
}  // namespace kv40::report
