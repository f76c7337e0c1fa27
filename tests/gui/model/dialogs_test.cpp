// The input dialogs through their real widgets, without a display: what OK stores, what
// Abbrechen leaves alone, unit toggles, help buttons and hints.
#include <cmath>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "gui/model/dialog_driver.h"
#include "gui/model/input_dialogs.h"
#include "model/spec_fields.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::model::gui {
namespace {

using namespace test_driver;

// Names of the state fields in which a and b differ (NaN equals NaN).
std::vector<std::string> Differences(const SpecState& a, const SpecState& b) {
  // Collects the name of each field that differs. VisitSpecFields walks only a, so the matching
  // field of b is found at the same byte offset inside the other SpecState.
  std::vector<std::string> names;
  VisitSpecFields(a, [&](const char* name, const auto& fa) {
    using Field = std::decay_t<decltype(fa)>;
    // The field's offset inside a. It is applied to b's address on the next line to reach the same
    // member of b without naming it.
    const auto offset = reinterpret_cast<const char*>(&fa) - reinterpret_cast<const char*>(&a);
    const auto& fb = *reinterpret_cast<const Field*>(reinterpret_cast<const char*>(&b) + offset);
    bool same = true;
    // A MessageLog is compared on its count, its messages and its fatal flag. Every other field
    // type uses its own operator==.
    if constexpr (std::is_same_v<Field, model::MessageLog>) {
      same =
          fa.messageCount == fb.messageCount && fa.messages == fb.messages && fa.fatal == fb.fatal;
    } else {
      same = fa == fb;
    }
    // Only a NaN differs from itself, so two NaNs count as the same field, while a NaN and a
    // number still differ.
    if constexpr (std::is_floating_point_v<Field>) same = same || (fa != fa && fb != fb);
    if (!same) names.emplace_back(name);
  });
  return names;
}

// Runs every dialog once for each way of closing it: the OK button, the Abbrechen button and the
// Escape key. This gives six dialogs times three closings, eighteen runs, each on a fresh program.
TEST(InputDialogs, OkStoresTheEntryAndKeepsTheRestAbbrechenAndEscStoreNothing) {
  test::GuiApp();
  struct Case {
    const char* name;
    std::function<void(app::Program&)> open;
    const char* edit;
    const char* typed;
    // Differences() reports these names in visiting order, so their order here must match that
    // order.
    std::vector<std::string> changed;  // fields that OK changes
    std::function<void(const SpecState&)> check;
  };
  const Case cases[] = {
      {"text",
       [](app::Program& p) { app::StoreInput(p, RunTextDialog(p, nullptr)); },
       "Edit_zeichname21",
       "Welle Nr. 7",
       {"zname2"},
       [](const SpecState& s) { EXPECT_EQ(s.zname2[1], "Welle Nr. 7"); }},
      {"dimensions",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); },
       "Edit_d2",
       "46,5",
       {"d2"},
       [](const SpecState& s) { EXPECT_EQ(s.d2, 46.5L); }},
      {"measurement",
       [](app::Program& p) { app::StoreInput(p, RunMeasurementDialog(p, nullptr)); },
       "Edit_dm2",
       "3.75",
       {"DM"},
       [](const SpecState& s) { EXPECT_EQ(s.DM[2], 3.75L); }},
      {"material",
       [](app::Program& p) { app::StoreInput(p, RunMaterialDialog(p, nullptr)); },
       "Edit_Name1",
       "42CrMo4",
       {"matname"},
       [](const SpecState& s) { EXPECT_EQ(s.matname[1], "42CrMo4"); }},
      {"load",
       [](app::Program& p) { app::StoreInput(p, RunLoadDialog(p, nullptr)); },
       "Edit_tmax",
       "1500",
       {"Tmax"},
       [](const SpecState& s) { EXPECT_EQ(s.Tmax, 1500); }},
      {"tooth profile",
       [](app::Program& p) { app::StoreInput(p, RunToothProfileDialog(p, 2, nullptr)); },
       "Edit_xe",
       "0.123456789",
       {"xem", "xemean"},
       [](const SpecState& s) {
         // The typed text is compared as a double within 1e-12, because its long double value need
         // not equal the double literal exactly.
         EXPECT_NEAR(static_cast<double>(s.xem[2]), 0.123456789, 1e-12);
         // OK also copies the entered xem into xemean, so both fields change together.
         EXPECT_EQ(s.xemean[2], s.xem[2]);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // "Esc" is not a widget name. The act step below recognises it and sends a key instead of
    // clicking.
    for (const char* close : {"Button_ok", "Button_cancel", "Esc"}) {
      SCOPED_TRACE(close);
      const bool ok = std::string(close) == "Button_ok";
      // A new TestProgram for each run, so a value stored by OK cannot leak into the next closing.
      test::TestProgram t;
      Calculated(t.p);
      // more digits than the fields show: an untouched field must give back the whole value
      t.p.connection.d3 = 49.6123456789L;
      t.p.connection.DM[1] = 4.123456789L;
      t.p.connection.Tmax = 1200.123456789L;
      t.p.connection.fS[1] = 1.23456789L;
      t.p.connection.xem[1] = 0.123456789123L;
      const SpecState before = t.p.connection;
      // The flag starts opposite to what the closing must leave, so a dialog that never touches it
      // fails the check below.
      t.p.cancel = ok;  // OK clears the flag, Abbrechen sets it
      WithDialog([&] { c.open(t.p); },
                 [&](QDialog& d) {
                   Type(d, c.edit, c.typed);
                   if (std::string(close) == "Esc") {
                     QKeyEvent esc = KeyPress(Qt::Key_Escape);
                     // Escape goes to the focused field, the line edit just typed into, the way a
                     // real key press arrives. It goes to the dialog itself only when nothing has
                     // focus.
                     QApplication::sendEvent(d.focusWidget() != nullptr ? d.focusWidget() : &d,
                                             &esc);
                     // Checked here because WithDialog rejects a dialog still open after the act
                     // step, which would hide an Escape that did nothing.
                     EXPECT_FALSE(d.isVisible());
                   } else {
                     Click(d, close);
                   }
                 });
      EXPECT_EQ(t.p.cancel, !ok);
      // After OK only the listed fields differ. After Abbrechen or Escape nothing does, not even
      // the field typed into.
      EXPECT_EQ(Differences(before, t.p.connection), ok ? c.changed : std::vector<std::string>{});
      if (ok) c.check(t.p.connection);
    }
  }
}

// Each case types one bad entry and presses OK. The dialog must refuse it, restore the field and
// report exactly one message that names the field and the reason.
TEST(InputDialogs, OkRefusesFieldsWithoutANumberOrOutOfRangeNamingThem) {
  test::GuiApp();
  struct Case {
    const char* name;
    std::function<void(app::Program&)> open;
    const char* edit;
    const char* typed;
    std::string message;
  };
  const Case cases[] = {
      {"letters for a diameter",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_d1",
       "abc", "Fußkreisdurchmesser Nabe d1: Ungültige Eingabe \"abc\" !"},
      {"an empty tooth count",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_z", "",
       "Zähnezahl z: Ungültige Eingabe \"\" !"},
      {"a tooth count with decimals",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_z",
       "24.5", "Zähnezahl z: Ungültige Eingabe \"24.5\" !"},
      {"a billion teeth",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_z",
       "1000000000", "Zähnezahl z: Gültiger Wertebereich: 2 .. 1000 !"},
      {"a diameter beyond the ISO table",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_d3",
       "3151", "Kopfkreisdurchmesser Welle d3: Gültiger Wertebereich: 1 .. 3150 !"},
      {"a measuring ball in words",
       [](app::Program& p) { app::StoreInput(p, RunMeasurementDialog(p, nullptr)); }, "Edit_dm2",
       "drei", "Kugel-und Rollendurchmesser DM Nabe: Ungültige Eingabe \"drei\" !"},
      {"no application factor",
       [](app::Program& p) { app::StoreInput(p, RunLoadDialog(p, nullptr)); }, "Edit_ka", "0",
       "Anwendungsfaktor KA: Gültiger Wertebereich: 0.1 .. 10 !"},
      {"a negative peak torque",
       [](app::Program& p) { app::StoreInput(p, RunLoadDialog(p, nullptr)); }, "Edit_tmax", "-5",
       "Maximales Drehmoment Tmax: Gültiger Wertebereich: 0 .. 10000000 !"},
      {"no hub strength",
       [](app::Program& p) { app::StoreInput(p, RunMaterialDialog(p, nullptr)); }, "Edit_re2", "x",
       "Streckgrenze Re Nabe: Ungültige Eingabe \"x\" !"},
      {"a negative support factor",
       [](app::Program& p) { app::StoreInput(p, RunMaterialDialog(p, nullptr)); }, "Edit_fs1",
       "-1.2", "Stützfaktor fS Welle: Gültiger Wertebereich: 0.1 .. 10 !"},
      {"no load direction factor",
       [](app::Program& p) { app::StoreInput(p, RunLoadDialog(p, nullptr)); }, "Edit_fw", "0",
       "Lastrichtungswechselfaktor fW: Gültiger Wertebereich: 0.1 .. 10 !"},
      {"no ball", [](app::Program& p) { app::StoreInput(p, RunMeasurementDialog(p, nullptr)); },
       "Edit_dm1", "0",
       "Kugel-und Rollendurchmesser DM Welle: Gültiger Wertebereich: 0.01 .. 1000 !"},
      // the limits that follow from the block: the tool's tip and the hub's tooth depth
      {"a root radius beyond the tool's tip",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_r1",
       "1.5", "Fußausrundungsradius Nabe r1 max: Gültiger Wertebereich: 0 .. 1.42 !"},
      {"a negative tip chamfer",
       [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); }, "Edit_k",
       "-0.2", "Kopfkantenbruch Nabe k min: Gültiger Wertebereich: 0 .. 1.1 !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    Calculated(t.p);
    const SpecState before = t.p.connection;
    WithDialog([&] { c.open(t.p); },
               [&](QDialog& d) {
                 // The field's text before typing, so the refusal can be checked to bring it back.
                 const std::string shown = Text(d, c.edit);
                 Type(d, c.edit, c.typed);
                 Click(d, "Button_ok");
                 // refused: the dialog stays, the field shows what it held, the user is told
                 EXPECT_TRUE(d.isVisible());
                 EXPECT_EQ(Text(d, c.edit), shown);
                 // Exactly one message, so the dialog stops at the first bad field and says
                 // nothing about the good ones.
                 EXPECT_EQ(t.ui.MessageTexts(), std::vector<std::string>{c.message});
                 // The restored text is the stored value, so this second OK is accepted and closes
                 // the dialog.
                 Click(d, "Button_ok");  // the previous value is good
                 EXPECT_FALSE(d.isVisible());
               });
    // Closed by OK, so the cancel flag is clear, and nothing differs because only the restored
    // values were stored.
    EXPECT_FALSE(t.p.cancel);
    EXPECT_TRUE(Differences(before, t.p.connection).empty());
  }
}

// Switches units once or twice. Each toggle must redraw the field in the other units, while the
// stored values stay exactly as they were.
TEST(InputDialogs, UnitTogglesShowInchAndNeverChangeStoredValues) {
  test::GuiApp();
  struct Case {
    const char* name;
    std::function<void(app::Program&)> open;
    const char* toggle;
    const char* edit;
    const char* metric;  // the field's text in mm, N/mm2, N m
    const char* inch;    // and in inch, psi, lbf in
  };
  const Case cases[] = {
      {"dimensions", [](app::Program& p) { app::StoreInput(p, RunDimensionDialog(p, nullptr)); },
       "Button_metric", "Edit_d1", "50.4", "1.9843"},
      {"measurement", [](app::Program& p) { app::StoreInput(p, RunMeasurementDialog(p, nullptr)); },
       "Button_mm", "Edit_dm1", "4.123", "0.1623"},
      {"material", [](app::Program& p) { app::StoreInput(p, RunMaterialDialog(p, nullptr)); },
       "Button_metric", "Edit_Re1", "1050", "152289"},
      {"load", [](app::Program& p) { app::StoreInput(p, RunLoadDialog(p, nullptr)); },
       "Button_metric", "Edit_tnenn", "800.1", "7082"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One toggle leaves inch units on. Two toggles return to metric and must show the first text
    // again.
    for (const int toggles : {1, 2}) {
      SCOPED_TRACE(toggles);
      test::TestProgram t;
      Calculated(t.p);
      // These values carry more digits than any field shows. A conversion written back through the
      // rounded field text would change them and show up in Differences().
      t.p.connection.DM[1] = 4.123456789L;  // more digits than any field shows
      t.p.connection.TN = 800.123456789L;
      t.p.connection.b[1] = 12.3456789L;
      t.p.connection.fS[1] = 1.23456789L;
      const SpecState before = t.p.connection;
      WithDialog([&] { c.open(t.p); },
                 [&](QDialog& d) {
                   EXPECT_EQ(Text(d, c.edit), c.metric);
                   Click(d, c.toggle);
                   EXPECT_EQ(Text(d, c.edit), c.inch);
                   if (toggles == 2) {
                     Click(d, c.toggle);
                     EXPECT_EQ(Text(d, c.edit), c.metric);
                   }
                   Click(d, "Button_ok");
                 });
      // The unit choice is kept in the program after OK: 1 after a single toggle, 0 after two.
      EXPECT_EQ(t.p.inchUnits(), toggles == 1 ? 1 : 0);
      EXPECT_EQ(Differences(before, t.p.connection), std::vector<std::string>{});
    }
  }
}

// Presses help with a directory that has no help file. The help box still appears under the
// dialog's help number, and its text reports the missing file.
TEST(InputDialogs, HelpButtonsShowTheDialogsHelpText) {
  test::GuiApp();
  test::TestProgram t;
  // No help file can be found in this directory, so the text must start with the not-found
  // message.
  t.p.config.pltDir = "/nonexistent";
  WithDialog([&] { app::StoreInput(t.p, RunDimensionDialog(t.p, nullptr)); },
             [&](QDialog& d) {
               Click(d, "Button_help");
               Click(d, "Button_ok");
             });
  const auto boxes = t.ui.Of(test::PromptKind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "HILFETEXT Nr.5030");
  // rfind with position 0 only matches at the start, so this is a starts-with test.
  EXPECT_EQ(boxes[0].text.rfind("Datei /nonexistent/kv40.hlp nicht gefunden !", 0), 0u);
  EXPECT_FALSE(t.p.cancel);
}

// With help level 1 a field's hint is its help text. With level 0 there is no hint.
TEST(InputDialogs, LabelsShowTheirHelpTextAsHintWhenTheHelpLevelIsOn) {
  test::GuiApp();
  test::TempDir dir;
  // The help file is a CRLF list of pairs: a number line, then its text. Edit_d1 is expected to
  // show the text under 5150.
  test::WriteBytes(dir / "kv40.hlp", "5150\r\nDurchmesser d1\r\n5155\r\nd2\r\n");
  for (const int level : {1, 0}) {
    SCOPED_TRACE(level);
    test::TestProgram t;
    t.p.config.pltDir = dir.path().string();
    t.p.config.helpLevel = level;
    WithDialog([&] { app::StoreInput(t.p, RunDimensionDialog(t.p, nullptr)); },
               [&](QDialog& d) {
                 const auto* edit = Find<QLineEdit>(d, "Edit_d1");
                 // The hint is compared with its trailing spaces exactly as the dialog sets it.
                 EXPECT_EQ(edit->toolTip().toStdString(), level ? "Durchmesser d1    " : "");
               });
  }
}

}  // namespace
}  // namespace kv40::model::gui
