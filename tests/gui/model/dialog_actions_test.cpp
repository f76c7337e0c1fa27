// What each input dialog does inside: the "<" proposals, the source selection of the
// dimensions, the live recalculation of tolerances, plim and the derived load values.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "base/format.h"
#include "calc/measure.h"
#include "gui/model/dialog_driver.h"
#include "gui/model/input_dialogs.h"
#include "support/scripted_browser.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "tables/dbf_table.h"

namespace kv40::model::gui {
namespace {

using namespace test_driver;

TEST(DimensionDialog, ArrowButtonsProposeFromTheEnteredDiameters) {
  test::GuiApp();
  // One row per "<" button: the unit setting, what is typed before the click, the button, and what
  // the edits must show afterwards.
  struct Case {
    const char* name;
    int inch;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* button;
    std::vector<std::pair<const char*, const char*>> shown;
  };
  // With inch set, lengths are typed and shown in inches, e.g. for d3: 1 inch is 25.4 mm, half a
  // millimetre less is 24.9 mm, and 24.9 / 25.4 is shown as 0.9803.
  const Case cases[] = {
      {"z from d1, d2 and mn",
       0,
       {{"Edit_d1", "25"}, {"Edit_d2", "22"}, {"Edit_mn", "1.25"}},
       "Button_z",
       {{"Edit_z", "19"}}},
      {"z in inch divides the same",
       1,
       {{"Edit_d1", "1"}, {"Edit_d2", "0.8"}, {"Edit_mn", "0.1"}},
       "Button_z",
       {{"Edit_z", "9"}}},
      {"b1 = 1.2 d1", 0, {{"Edit_d1", "12.5"}}, "Button_b1", {{"Edit_b1", "15"}}},
      {"b1 rounded in mm, shown in inch",
       1,
       {{"Edit_d1", "1"}},
       "Button_b1",
       {{"Edit_b1", "1.1811"}}},  // 30.48 -> 30 mm
      {"b2 from b1", 0, {{"Edit_b1", "33.3"}}, "Button_b2", {{"Edit_b2", "33.3"}}},
      {"b0 the smaller width",
       0,
       {{"Edit_b1", "33"}, {"Edit_b2", "31"}},
       "Button_b12",
       {{"Edit_b12", "31"}}},
      {"all three widths",
       0,
       {{"Edit_d1", "12.5"}},
       "Button_b123",
       {{"Edit_b1", "15"}, {"Edit_b2", "15"}, {"Edit_b12", "15"}}},
      {"d3 half a millimetre below d1",
       1,
       {{"Edit_d1", "1"}},
       "Button_d3",
       {{"Edit_d3", "0.9803"}}},
      {"d4 below d2", 0, {{"Edit_d2", "46"}}, "Button_d4", {{"Edit_d4", "45.5"}}},
  };
  // Each case starts from a fresh, calculated program, so values typed in one case cannot leak
  // into the next.
  for (const auto& c : cases) {
    // The trace names the case in any failure raised inside the loop.
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Calculated(t.p);
    t.p.config.fmt.inchUnits = c.inch;
    // The script never presses OK or cancel; only what the edits show inside the dialog is
    // checked, not what StoreInput receives.
    WithDialog([&] { app::StoreInput(t.p, RunDimensionDialog(t.p, nullptr)); },
               [&](QDialog& d) {
                 for (const auto& [edit, text] : c.typed)
                   Type(d, edit, text);
                 Click(d, c.button);
                 for (const auto& [edit, text] : c.shown)
                   EXPECT_EQ(Text(d, edit), text) << edit;
               });
  }
}

TEST(DimensionDialog, TheTableAsSourceClosesTheBlockFields) {
  test::GuiApp();
  test::TestProgram t;
  Calculated(t.p);  // a block that OK accepts once its fields are open
  // abm 1 takes the dimensions from the table, so the block's own fields and their "<" buttons
  // start disabled, while the widths and the database button stay open.
  t.p.connection.abm = 1;
  WithDialog([&] { app::StoreInput(t.p, RunDimensionDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               EXPECT_EQ(d.windowTitle().toStdString(), "KV40 - Abmessungen");
               for (const char* name : {"Edit_d1", "Edit_z", "Edit_alpha", "Button_z", "Button_d3"})
                 EXPECT_FALSE(Enabled(d, name)) << name;
               EXPECT_TRUE(Enabled(d, "Edit_b1"));
               EXPECT_TRUE(Enabled(d, "Button_db"));
               const auto radios = d.findChildren<QRadioButton*>();
               ASSERT_EQ(radios.size(), 2);
               // The second radio button selects source 2; choosing it reverses which fields are
               // enabled, and OK stores 2.
               QRadioButton* selfDefined = radios[1];
               EXPECT_EQ(selfDefined->text().toStdString(), "self-defined");
               selfDefined->click();
               EXPECT_TRUE(Enabled(d, "Edit_d1"));
               EXPECT_TRUE(Enabled(d, "Button_z"));
               EXPECT_FALSE(Enabled(d, "Button_db"));
               Click(d, "Button_ok");
             });
  EXPECT_EQ(t.p.connection.abm, 2);
}

TEST(ToleranceDialog, RecalculatesWhileChoosingAndKeepsTheChoiceOnAbbrechen) {
  test::GuiApp();
  test::TestProgram t;
  Calculated(t.p);  // 9h / 10H: no deviation of the shaft
  std::string shownAse;
  WithDialog([&] { app::StoreInput(t.p, RunToleranceDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               EXPECT_EQ(Text(d, "Label_asne1"), "Ase1 = 0 mm");
               // Choosing by keys goes through the combo box's own signals, as a user would, and
               // that triggers the live recalculation.
               ChooseWithKeys(d, "ComboBox_tolfeld1", 5);   // "f"
               ChooseWithKeys(d, "ComboBox_tolreihe1", 4);  // "8"
               shownAse = Text(d, "Label_asne1");
               EXPECT_EQ(Text(d, "Label_jtmin").rfind("jt min = ", 0), 0u);
               // the dialog calculates a copy: the program's connection waits for the command
               EXPECT_EQ(t.p.connection.tolfeld[1], 8);
               EXPECT_EQ(t.p.connection.Ase[1], 0);
               Click(d, "Button_cancel");
             });
  EXPECT_TRUE(t.p.cancel);
  // The stored code is the combo box index plus one: index 5 becomes 6 and index 4 becomes 5. The
  // choice is kept even though the dialog was cancelled, which also sets p.cancel.
  EXPECT_EQ(t.p.connection.tolfeld[1], 6);
  EXPECT_EQ(t.p.connection.tolreihe[1], 5);
  // With the new field, the shaft's deviation is now negative, and the label showed exactly this
  // value while the choice was made.
  EXPECT_LT(t.p.connection.Ase[1], 0);
  EXPECT_EQ(shownAse, "Ase1 = " + base::FormatLengthSig(t.p.fmt(), t.p.connection.Ase[1]) + " mm");
  EXPECT_EQ(t.p.connection.bez[1], "B 50.4 x 46 DIN 5482");  // a complete calculation ran

  WithDialog([&] { app::StoreInput(t.p, RunToleranceDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               ChooseWithKeys(d, "ComboBox_tolfeld1", 7);   // "h"
               ChooseWithKeys(d, "ComboBox_tolreihe1", 5);  // "9"
               Click(d, "Button_ok");
             });
  // Indices 7 and 5 become 8 and 6 after OK.
  EXPECT_EQ(t.p.connection.tolfeld[1], 8);
  EXPECT_EQ(t.p.connection.tolreihe[1], 6);
}

TEST(MeasurementDialog, ArrowButtonsProposeFromTheLastCalculation) {
  test::GuiApp();
  test::TestProgram t;
  Calculated(t.p);
  auto& s = t.p.connection;
  // The expected proposals come from the same functions, fed with the last calculation's values.
  const int k1 =
      calc::ProposeK(t.p.connection.log, s.z[1], s.betaRad, s.alphaRad, s.xeminM[1], s.mn);
  const int k2 =
      calc::ProposeK(t.p.connection.log, s.z[2], s.betaRad, s.alphaRad, s.xeminM[2], s.mn);
  // The calculated case gives a positive proposal for part 1 and a negative one for part 2; both
  // must exist for the comparisons below.
  ASSERT_GT(k1, 0);
  ASSERT_LT(k2, 0);
  PartPair<Extended> dm;
  for (int i = 1; i <= 2; ++i)
    dm[i] = calc::ProposeDM(t.p.connection.log, t.p.fmt(), s.z[i], s.betaRad, s.alphaRad,
                            s.xeminM[i], s.mn);
  ASSERT_NE(dm[1], calc::kNoProposal);
  // Values no proposal gives, so the comparisons after OK show that the buttons replaced them.
  s.DM = Pair<Extended>(9, 9);
  s.k = Pair(99, 99);
  WithDialog([&] { app::StoreInput(t.p, RunMeasurementDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               EXPECT_EQ(Text(d, "Edit_k1"), "99");
               Click(d, "Button_k");
               EXPECT_EQ(Text(d, "Edit_k1"), std::to_string(k1));
               EXPECT_EQ(Text(d, "Edit_k2"), std::to_string(k2));
               EXPECT_EQ(s.k, Pair(99, 99));  // nothing stored before OK
               // DM is proposed the same way and is taken over only by OK.
               Click(d, "Button_dm");
               Click(d, "Button_ok");
             });
  EXPECT_EQ(s.k, Pair(k1, k2));
  EXPECT_EQ(s.DM, dm);
}

TEST(MaterialDialog, PlimFollowsTheEntries) {
  test::GuiApp();
  test::TestProgram t;
  WithDialog([&] { app::StoreInput(t.p, RunMaterialDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               // Re 1050 times fs 1.2 times fH 1.0 gives the label's 1260 MPa; the comma in "1,2"
               // is read as a decimal point.
               Type(d, "Edit_re2", "1050");
               Type(d, "Edit_fs2", "1,2");
               Type(d, "Edit_fh2", "1.0");
               EXPECT_EQ(Text(d, "Label2"), "plim = Re * fs * fH = 1260 MPa");
               // Button_metric switches the display to psi: 1260 MPa times about 145.04 psi per
               // MPa shows as 182747.
               Click(d, "Button_metric");
               EXPECT_EQ(Text(d, "Label2"), "plim = Re * fs * fH = 182747 psi");
               auto* lookup = Find<QPushButton>(d, "Button1");
               EXPECT_EQ(lookup->text().toStdString(), "1.7707  Werkstoffdatenbank");
               EXPECT_TRUE(lookup->isEnabled());
               Click(d, "Button_ok");
             });
  EXPECT_EQ(t.p.connection.Re[2], 1050);
  EXPECT_EQ(t.p.connection.fS[2], 1.2L);
}

TEST(MaterialDialog, APickForOnePartKeepsWhatWasTypedForTheOther) {
  test::GuiApp();
  test::TestProgram t;
  test::TempDir temp;
  t.p.config.dbfDir = std::string(KV40_SOURCE_DATA_DIR) + "/";  // the shipped tables
  t.p.config.tempDir = temp.path().string() + "/";
  test::ScriptedBrowser browser(t.p);
  // The scripted browser stands in for the table window: the action moves to the record whose
  // first column holds 1.0503 and returns true to take it.
  browser.action = [](tables::TableSession&, tables::DbfTable& table) {
    for (int rec = 1; rec <= table.RecordCount(); ++rec) {
      if (table.StoredText(rec, 1) == "1.0503") table.GoRecord(rec);  // C45
    }
    return true;
  };
  WithDialog([&] { app::StoreInput(t.p, RunMaterialDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               Type(d, "Edit_name2", "Guss X");  // typed, not yet confirmed
               Type(d, "Edit_re2", "777");
               // Button1 fills only the shaft's edits from the picked record; the hub's typed but
               // unconfirmed entries must survive this refill.
               Click(d, "Button1");  // the shaft's material from the table
               EXPECT_EQ(Text(d, "Edit_Name1"), "C45");
               EXPECT_EQ(Text(d, "Edit_Re1"), "490");
               EXPECT_EQ(Text(d, "Edit_name2"), "Guss X");
               EXPECT_EQ(Text(d, "Edit_re2"), "777");
               Click(d, "Button_ok");
             });
  // Exactly one table browse took place.
  ASSERT_EQ(browser.shown.size(), 1u);
  EXPECT_EQ(t.p.connection.matnr[1], "1.0503");
  EXPECT_EQ(t.p.connection.matname[2], "Guss X");
  EXPECT_EQ(t.p.connection.Re[2], 777);
}

TEST(LoadDialog, DerivesTheChosenValueWhileTyping) {
  test::GuiApp();
  test::TestProgram t;
  Calculated(t.p);
  t.p.connection.b0 = 30;
  t.p.connection.dw[1] = 30;
  WithDialog([&] { app::StoreInput(t.p, RunLoadDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               EXPECT_FALSE(Enabled(d, "Edit_p"));  // P is derived (calcWhat 1)
               // With P derived, P = TN · n · 2π / 60000: 1000 and 1000 give 104.72, shown as
               // "104.7".
               Type(d, "Edit_tnenn", "1000");
               Type(d, "Edit_n", "1000");
               EXPECT_EQ(Text(d, "Edit_p"), "104.7");
               auto radios = d.findChildren<QRadioButton*>();
               ASSERT_EQ(radios.size(), 3);
               // The radio buttons are in the order P, n, TN. Choosing one disables its edit and
               // opens the others, and the third is stored as calcWhat 3.
               radios[1]->click();  // derive n
               EXPECT_FALSE(Enabled(d, "Edit_n"));
               EXPECT_TRUE(Enabled(d, "Edit_p"));
               // With zero torque, n cannot be derived, so the last value, 1000, remains.
               Type(d, "Edit_tnenn", "0");
               Type(d, "Edit_p", "50");
               EXPECT_EQ(Text(d, "Edit_n"), "1000");  // no torque: the speed stays
               // TN = P · 60000 / (n · 2π) = 50 · 60000 / 6283.2 = 477.46, shown as "477.5".
               radios[2]->click();                    // derive TN
               EXPECT_EQ(Text(d, "Edit_tnenn"), "477.5");
               // The Tmax proposal is three times TN: 3 · 477.46 = 1432.4, shown as "1432".
               Click(d, "Button_tmax");
               EXPECT_EQ(Text(d, "Edit_tmax"), "1432");
               Click(d, "Button_klambda");
               EXPECT_EQ(Text(d, "Edit_klambda"), "1.12");
               // The "<" button replaces the typed 2 with its proposal of 1.0.
               Type(d, "Edit_ka", "2");
               Click(d, "Button_ka");
               EXPECT_EQ(Text(d, "Edit_ka"), "1.0");
               Click(d, "Button_ok");
             });
  const auto& s = t.p.connection;
  EXPECT_EQ(s.calcWhat, 3);
  EXPECT_EQ(s.P, 50);
  // The stored values are unrounded, so they are compared with the formula rather than with the
  // shown text.
  EXPECT_NEAR(static_cast<double>(s.TN), 50.0 * 60000 / (1000 * 2 * M_PI), 1e-9);
  EXPECT_NEAR(static_cast<double>(s.Tmax), 3 * static_cast<double>(s.TN), 1e-9);
  EXPECT_EQ(s.Klambda, 1.12L);
}

TEST(ToothProfileDialog, OffersTheCalculatedShiftsAndKeepsTheDrawingOptions) {
  test::GuiApp();
  // Runs once with OK and once with cancel, to separate what the dialog stores from what stays at
  // its defaults.
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    test::TestProgram t;
    Calculated(t.p);
    const Extended xemin = t.p.connection.xeminM[2];
    // Part 2 is the hub, hence the title "Nabe".
    WithDialog([&] { app::StoreInput(t.p, RunToothProfileDialog(t.p, 2, nullptr)); },
               [&](QDialog& d) {
                 EXPECT_EQ(d.windowTitle().toStdString(), "KV40 CAD Nabe");
                 // Button_xemin fills Edit_xe with this part's xeminM from the last calculation.
                 Click(d, "Button_xemin");
                 EXPECT_EQ(Text(d, "Edit_xe"), base::FormatSigLong(t.p.fmt(), xemin));
                 Find<QSpinBox>(d, "edit_anzevolvpoints")->setValue(40);
                 // Each click toggles an option: the polyline starts on and the diameter display
                 // starts at 1, so OK stores off and 2, while cancel keeps the defaults.
                 Click(d, "CheckBox_polyline");
                 Click(d, "CheckBox_durchmesser_anzeigen");
                 Click(d, ok ? "Button_ok" : "Button_cancel");
               });
    const auto& o = t.p.toothForm;
    EXPECT_EQ(o.nInvPoints, ok ? 40 : 20);
    EXPECT_EQ(o.invPolyline, !ok);
    EXPECT_EQ(o.drawDiameters, ok ? 2 : 1);
    // The trochoid option is not touched and stays on in both runs.
    EXPECT_TRUE(o.drawTrochoid);
    if (ok) {
      // OK stores the proposed shift as both xem and xemean of the hub.
      EXPECT_EQ(t.p.connection.xem[2], xemin);
      EXPECT_EQ(t.p.connection.xemean[2], xemin);
    }
  }
}

}  // namespace
}  // namespace kv40::model::gui
