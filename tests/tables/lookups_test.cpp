// The lookups in the shipped tables: DIN 5482 rows into the dimension block (each row checked
// by a calculation), materials with their group factors, the Database menu's browsers and
// the stored print settings.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "calc/driver.h"
#include "calc/input_aids.h"
#include "config/config_file.h"
#include "support/scripted_browser.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "tables/dbf_transfer.h"
#include "tables/lookups.h"
#include "tables/table_access.h"

namespace kv40::tables {
namespace {

namespace fs = std::filesystem;

// The shipped tables, as the shipped configuration finds them.
class ShippedTables : public ::testing::Test {
 protected:
  // Every test starts on the bundled tables; scratch files go to this test's own temporary folder,
  // given with a trailing slash.
  void SetUp() override {
    t_.p.config.dbfDir = config::BundledDataDir();
    t_.p.config.tempDir = temp_.path().string() + "/";
    // The lambda is read on each call, so the browser sees the prompt count of this test's UI at
    // that moment, not the count at setup.
    browser_.promptCount = [this] { return t_.ui.prompts().size(); };
  }
  // Picks the record whose field n holds text.
  void PickWhere(int n, const std::string& text) {
    // n and text are held by value, so the action stays usable after PickWhere returns.
    browser_.action = [n, text](TableSession&, DbfTable& table) {
      for (int rec : table.Order()) {
        // The first match in the table's current order wins. True reports a pick; false ends the
        // browse as a cancel, as the Abbrechen case below shows.
        if (table.StoredText(rec, n) == text) return table.GoRecord(rec) == DbfError::None;
      }
      // A missing text fails the test without stopping it.
      ADD_FAILURE() << text << " not in the table";
      return false;
    };
  }

  test::TempDir temp_;
  test::TestProgram t_;
  // Declared after t_, because members are built in declaration order and the browser is
  // constructed from t_.p.
  test::ScriptedBrowser browser_{t_.p};
};

TEST_F(ShippedTables, EveryDin5482RowIsAConsistentExample) {
  ASSERT_TRUE(OpenTable(t_.p, "din5482"));
  // The table must come from the shipped table folder.
  EXPECT_EQ(t_.p.tables.file.parent_path(), fs::path(KV40_TABLE_DIR));
  const int count = RecordCount(t_.p);
  ASSERT_GE(count, 10);
  // Record numbers start at 1. They are collected first and the table is closed, so each row below
  // gets its own open and close.
  std::vector<int> rows;
  for (int rec = 1; rec <= count; ++rec)
    rows.push_back(rec);
  CloseTable(t_.p);
  for (int rec : rows) {
    // A fresh program for each row keeps the previous row's values out of the dimension block.
    test::TestProgram t;
    t.p.config = t_.p.config;
    ASSERT_TRUE(OpenTable(t.p, "din5482"));
    GoRecord(t.p, rec);
    ReadDin5482Record(t.p, t.p.connection);
    CloseTable(t.p);
    t.p.connection.TN = 100;  // a load, without which the calculation refuses to run
    t.p.connection.Tmax = 300;
    const model::SpecState& s = t.p.connection;
    SCOPED_TRACE(s.bez5482);
    EXPECT_NE(s.text5482.find("Beispiel"), std::string::npos);
    // The tooth count proposed from d1, d2 and the module must equal the one stored in the row.
    EXPECT_EQ(calc::ProposeToothCount(s, s.d1, s.d2, s.mn5482), s.z5482);
    // Recalculating with the row number must set normRow to that row and raise no fatal error.
    calc::RecalcDimensions(t.p.connection, t.p.fmt(), t.p.cancel, rec);
    EXPECT_FALSE(s.log.fatal);
    EXPECT_EQ(s.normRow, rec);
    for (int i = 1; i <= s.log.messageCount; ++i) {
      // Only the load check may speak.
      const std::string& m = s.log.Message(i);
      // Messages are numbered from 1 to messageCount. Any text other than the two load checks
      // fails and is printed.
      EXPECT_TRUE(m.find("Seq<1") != std::string::npos || m.find("Smax<1") != std::string::npos)
          << m;
    }
    // Generated without deviation, shaft and hub have exactly the diameters of the row.
    EXPECT_NEAR(static_cast<double>(s.da0[1]), static_cast<double>(s.d3), 1e-9);
    EXPECT_NEAR(static_cast<double>(s.df[1]), static_cast<double>(s.d4), 1e-9);
    // Hub diameters are held negative in da0[2] and df[2], so they are negated first: the hub tip
    // is checked against d2 and the hub root against d1.
    EXPECT_NEAR(static_cast<double>(-s.da0[2]), static_cast<double>(s.d2), 1e-9);
    EXPECT_NEAR(static_cast<double>(-s.df[2]), static_cast<double>(s.d1), 1e-9);
  }
}

TEST_F(ShippedTables, PickedDin5482RowFillsTheBlock) {
  PickWhere(1, "25x22");
  // A positive return is the picked record number; below it is checked as the starting row of the
  // next pick.
  const int picked = PickDin5482(t_.p, t_.p.connection, kPickRecord);
  ASSERT_GT(picked, 0);
  EXPECT_FALSE(t_.p.cancel);
  const model::SpecState& s = t_.p.connection;
  EXPECT_EQ(s.bez5482, "25x22");
  EXPECT_EQ(s.d1, 25);
  EXPECT_EQ(s.d2, 22);
  EXPECT_EQ(s.d3, 24.5L);
  EXPECT_EQ(s.d4, 21.5L);
  EXPECT_EQ(s.z5482, 19);
  EXPECT_EQ(s.mn5482, 1.25L);
  EXPECT_EQ(s.xm, -0.125L);
  EXPECT_EQ(s.text5482, "Beispiel, gg. Norm prüfen");
  EXPECT_EQ(browser_.shown[0].view.caption,
            "Abmessungen nach DIN 5482    Zahnwellenverbindung nach DIN 5482 ");
  // No table stays open after the pick.
  EXPECT_FALSE(TableOpen(t_.p));

  // The next pick starts on that row; Abbrechen keeps the block.
  browser_.action = [](TableSession&, DbfTable& table) {
    // Moves away from the row and cancels. The pick returns 0, sets cancel and leaves the block as
    // it was.
    table.GoRecord(1);
    return false;
  };
  EXPECT_EQ(PickDin5482(t_.p, t_.p.connection, kPickRecord), 0);
  EXPECT_TRUE(t_.p.cancel);
  // The second browser opened on the record picked first.
  EXPECT_EQ(browser_.shown[1].record, picked);
  EXPECT_EQ(s.bez5482, "25x22");

  // From the Database menu the table is edited; the block stays.
  t_.p.cancel = false;
  PickWhere(1, "15x12");
  ShowDin5482Table(t_.p);
  // The browser is shown in edit mode, not pick mode, so choosing 15x12 does not reach the block.
  EXPECT_FALSE(browser_.shown[2].view.pick);
  EXPECT_EQ(s.bez5482, "25x22");
}

TEST_F(ShippedTables, PickedMaterialBringsTheFactorsOfItsGroup) {
  // The hub's material number before the pick; the browser is expected to open on its record.
  t_.p.connection.matnr[2] = "1.7225";
  PickWhere(2, "EN-GJS-400-15");
  PickMaterial(t_.p, t_.p.connection, kPickRecord, 2);
  ASSERT_FALSE(t_.p.cancel);
  const model::SpecState& s = t_.p.connection;
  EXPECT_EQ(s.matnr[2], "0.7040");
  EXPECT_EQ(s.matname[2], "EN-GJS-400-15");
  EXPECT_EQ(s.matText3[2], "gegossen");
  EXPECT_EQ(s.wgroup[2], 45);
  EXPECT_EQ(s.matInt5[2], 400);
  EXPECT_EQ(s.Re[2], 250);
  EXPECT_EQ(s.matNumbers[2][3], 135);
  EXPECT_EQ(s.matNumbers[2][4], 169);
  EXPECT_EQ(s.matTexts[2][2], "A>=15 %, HB 135-180");
  EXPECT_EQ(s.fS[2], 1.5L);
  EXPECT_EQ(s.fH[2], 1.0L);
  // The browser opened on the material number held before, quick-pick.
  ASSERT_EQ(browser_.shown.size(), 1u);
  EXPECT_EQ(browser_.shown[0].view.mode, "CLOSE");
  EXPECT_EQ(browser_.shown[0].view.caption, "Werkstoffdatenbank   Werkstoff Nabe");
  // The table is opened directly to read which material the browser's starting record holds.
  DbfOpen o = DbfTable::Open(KV40_TABLE_DIR "/wkx1base.dbf");
  EXPECT_EQ(o.table->StoredText(browser_.shown[0].record, 2), "42CrMo4");

  // A shaft of case-hardening steel takes the shaft's columns of its group.
  PickWhere(2, "16MnCr5");
  PickMaterial(t_.p, t_.p.connection, kPickRecord, 1);
  EXPECT_EQ(s.wgroup[1], 30);
  EXPECT_EQ(s.fS[1], 1.2L);
  EXPECT_EQ(s.fH[1], 1.15L);
  EXPECT_TRUE(t_.ui.MessageTexts().empty());
}

TEST_F(ShippedTables, MaterialOfAnUnknownGroupIsReported) {
  // A material table of our own whose only row names group 7.
  const fs::path dbf = temp_ / "dbf";
  fs::create_directory(dbf);
  fs::copy_file(KV40_TABLE_DIR "/kv8wstyp.dbf", dbf / "kv8wstyp.dbf");
  fs::copy_file(KV40_TABLE_DIR "/wkx1base.dbf", dbf / "wkx1base.dbf");
  {
    // The block ends the table object's life before PickMaterial opens the same file.
    DbfTable t = std::move(*DbfTable::Open(dbf / "wkx1base.dbf").table);
    t.GoRecord(1);
    t.ReplaceInt("WTYP", 7);
    ASSERT_EQ(t.Post(), DbfError::None);
  }
  t_.p.config.dbfDir = dbf.string() + "/";
  // Kept to show that a group that is not found leaves the old factor in place.
  const Extended fS = t_.p.connection.fS[1];
  browser_.action = [](TableSession&, DbfTable& table) {
    return table.GoRecord(1) == DbfError::None;
  };
  PickMaterial(t_.p, t_.p.connection, kPickRecord, 1);
  EXPECT_EQ(t_.p.connection.wgroup[1], 7);
  EXPECT_EQ(t_.p.connection.fS[1], fS);
  // The group is shown with two digits, 7 as 07, both in the UI and as the last log entry.
  EXPECT_EQ(t_.ui.MessageTexts(), (std::vector<std::string>{"Werkstofftyp 07 nicht gefunden."}));
  EXPECT_EQ(t_.p.connection.log.Message(t_.p.connection.log.messageCount),
            "Werkstofftyp 07 nicht gefunden.");
}

TEST_F(ShippedTables, MaterialTableKeepsEverySourceRowItsGroupAndItsStandard) {
  // The rows of the project's reference list, in order, with the standard of each.
  std::ifstream in(KV40_TEST_DATA_DIR "/materials.csv");
  struct Row {
    std::string number;
    std::string standard;  // the material standard, before any "; values: ..."
    bool referenceValues;  // the values are DIN 743-3 table A.1's
  };
  std::vector<Row> reference;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const auto values = SplitDelimited(line);
    ASSERT_TRUE(values.has_value()) << line;
    const std::string& standard = (*values)[7];
    // Column 0 is the number and column 7 the standard, cut at the first semicolon. The row counts
    // as reference values when it names DIN 743-3.
    reference.push_back({(*values)[0], standard.substr(0, standard.find(';')),
                         standard.find("DIN 743-3") != std::string::npos});
  }
  DbfTable materials = std::move(*DbfTable::Open(KV40_TABLE_DIR "/wkx1base.dbf").table);
  DbfTable groups = std::move(*DbfTable::Open(KV40_TABLE_DIR "/kv8wstyp.dbf").table);
  // The WTYP index lets FindKey below look up each material's group.
  ASSERT_EQ(groups.CreateIndex("WTYP", ""), DbfError::None);
  // Records and CSV rows are matched by position: record rec against row rec-1.
  ASSERT_EQ(materials.RecordCount(), static_cast<int>(reference.size()));
  for (int rec = 1; rec <= materials.RecordCount(); ++rec) {
    SCOPED_TRACE(materials.StoredText(rec, 2));
    const Row& row = reference[static_cast<std::size_t>(rec - 1)];
    EXPECT_EQ(materials.StoredText(rec, 1), row.number);
    // the source names the standard, not a web page or a file; nothing unchecked ships
    const std::string source = materials.StoredText(rec, 12);
    // Only the part of the standard before " (" must open the source; without that part, find
    // returns npos and the whole standard is compared.
    EXPECT_TRUE(source.starts_with(row.standard.substr(0, row.standard.find(" (")))) << source;
    // Tab. A.1 must appear exactly in the rows marked as reference values.
    EXPECT_EQ(source.find("DIN 743-3 Tab. A.1") != std::string::npos, row.referenceValues);
    for (int field : {12, 13}) {
      // Upper-casing makes the word check ignore case.
      const std::string text = base::UpperCase(materials.StoredText(rec, field));
      for (const char* word : {"UNVERIFIED", "HTTP", ".COM", ".PY", "SCRIBD"})
        EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
    // Field 4, the group, must exist in the group table, and field 6 must parse to a positive
    // number.
    EXPECT_TRUE(groups.FindKey(materials.StoredText(rec, 4)));
    EXPECT_GT(base::ParseNumber(materials.StoredText(rec, 6)), 0);
  }
}

TEST_F(ShippedTables, DatabaseMenuBrowsesTheMaterialTables) {
  ShowMaterialTable(t_.p, kEditTable);
  ShowMaterialTypes(t_.p, kEditTable);
  ASSERT_EQ(browser_.shown.size(), 2u);
  EXPECT_EQ(browser_.shown[0].view.caption,
            "Werkstoffdatenbank    (" + std::string(KV40_TABLE_DIR) + "/wkx1base.dbf)");
  EXPECT_EQ(browser_.shown[1].view.caption,
            "Werkstoffgruppen mit fH und fS    (" + std::string(KV40_TABLE_DIR) + "/kv8wstyp.dbf)");
  EXPECT_EQ(t_.p.connection.log.messageCount, 0);

  t_.p.config.dbfDir = temp_.path().string() + "/";  // a folder without the tables
  // Without kv8wstyp.dbf the call cancels and ends the log with a fatal line.
  ShowMaterialTypes(t_.p, kEditTable);
  EXPECT_TRUE(t_.p.cancel);
  EXPECT_EQ(t_.p.connection.log.Message(t_.p.connection.log.messageCount),
            "Fatal  : DIN 6885 Datenbank");
}

TEST_F(ShippedTables, PrintSettingsArePickedAndStored) {
  PickWhere(1, "A4 quer angepasst");
  // The picked row comes back with its scales and origins still as text, and the pick also sets
  // the help context.
  const std::optional<PrintSetting> s = PickPrintSetting(t_.p);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->xscale, "1.000");
  EXPECT_EQ(s->xorigin, "0");
  EXPECT_TRUE(s->landscape);
  EXPECT_FALSE(s->monochrom);
  EXPECT_TRUE(s->variable);
  EXPECT_TRUE(s->borderline);
  EXPECT_EQ(t_.p.helpContext, 1040);

  // Storing goes into printout.dbf of the start folder when there is one.
  t_.p.startDir = temp_.path().string() + "/";
  fs::copy_file(KV40_TABLE_DIR "/printout.dbf", temp_ / "printout.dbf");
  // The name is left empty and comes from the answered prompt. The x scale is given with a decimal
  // comma, and the y origin is -5.
  PrintSetting mine{"", "1,5", "2", "10", "-5", true, true, false, false};
  t_.ui.AnswerText("Mein Plotter");
  StorePrintSetting(t_.p, mine);
  EXPECT_FALSE(t_.p.cancel);
  // The stored row is read back as the last record.
  browser_.action = [](TableSession&, DbfTable& table) { return table.Go(Move::Last); };
  const std::optional<PrintSetting> back = PickPrintSetting(t_.p);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->name, "Mein Plotter");
  // The comma in 1,5 is accepted; the value comes back with a point and three decimals.
  EXPECT_EQ(back->xscale, "1.500");
  EXPECT_EQ(back->yorigin, "-5");
  EXPECT_TRUE(back->landscape && back->monochrom && !back->variable && !back->borderline);
  // Storing added one row to the copy in the start folder and left the shipped table with its
  // three rows.
  EXPECT_EQ(DbfTable::Open(temp_ / "printout.dbf").table->RecordCount(), 4);
  EXPECT_EQ(DbfTable::Open(KV40_TABLE_DIR "/printout.dbf").table->RecordCount(), 3);
}

}  // namespace
}  // namespace kv40::tables
