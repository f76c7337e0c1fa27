// Texts of the production drawing's tables for the calculated sample connection.
#include "cad/production_tables.h"

#include <gtest/gtest.h>

#include "calc/driver.h"
#include "model/input_file.h"
#include "support/spline_blocks.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Sample {
  test::TestProgram t;
  model::SpecState& s = t.p.connection;
  Sample() {
    EXPECT_TRUE(model::LoadInputFile(t.p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
    s.bez5482 = "50x2";  // the sample is self-defined: give it a DIN 5482 size
    calc::RecalcAll(s, t.p.fmt(), t.p.cancel);
  }
  DrawingTable Part(int i) const { return PartDataTable(s, t.p.fmt(), i).value(); }
};

// The complete table a workshop needs: every length to the micrometre without trailing zeros,
// the limits of tip and root diameter (ISO field of d3 / d2, the tool's infeed for the root)
// and of the tooth thickness or space width, the theoretical span marked as such.
TEST(ProductionTables, TheCompleteTableOfShaftAndHub) {
  Sample x;
  const DrawingTable shaft = x.Part(1);
  EXPECT_EQ(shaft.title, std::vector<std::string>{"ZAHNWELLE Zahnwelle 50x2x24"});
  EXPECT_EQ(shaft.rows, (Rows{
                            {"Bezeichnung", "B 50.4 x 46 DIN 5482", ""},
                            {"Bezugsprofil", "50x2 DIN 5482", ""},
                            {"Modul m", "2", "mm"},
                            {"Zähnezahl z", "24", ""},
                            {"Eingriffswinkel alpha", "30", "°"},
                            {"Teilkreisdurchmesser d", "48", "mm"},
                            {"Grundkreisdurchmesser db", "41.569", "mm"},  // 48 cos 30°
                            {"Profilverschiebung x*m", "-0.1", "mm"},
                            {"Formkreisdurchmesser dFf max", "45.691", "mm"},
                            // h11 of 49.6: 0 / -160 um
                            {"Kopfkreisdurchmesser d3", "49.6 h11", "mm"},
                            {"Kopfkreisdurchmesser max / min", "49.6 / 49.44", "mm"},
                            // the tool's infeed at the 8f limits, then h12 of 45.162 below
                            {"Fußkreisdurchmesser d4", "45.2", "mm"},
                            {"Fußkreisdurchmesser max / min", "45.162 / 44.912", "mm"},
                            {"Zahnhöhe h", "2.2", "mm"},
                            {"Normalzahndicke sw", "3.026", "mm"},
                            // 8f: -22 .. -72 um on 3.026
                            {"Zahndicke max / min", "3.004 / 2.954", "mm"},
                            {"Zahndicken-Toleranzfeld", "8f", ""},
                            {"Zahnweite (k=4) W theor.", "21.179", "mm"},
                            {"Zahnweite (k=4) Wmax", "21.16", "mm"},
                            {"Zahnweite (k=4) Wmin", "21.117", "mm"},
                            {"Gegenstück", "KV40-0001-02", ""},
                        }));
  const DrawingTable hub = x.Part(2);
  EXPECT_EQ(hub.title, std::vector<std::string>{"ZAHNNABE Zahnnabe 50x2x24"});
  EXPECT_EQ(hub.rows, (Rows{
                          {"Bezeichnung", "A 50.4 x 46 DIN 5482", ""},
                          {"Bezugsprofil", "50x2 DIN 5482", ""},
                          {"Modul m", "2", "mm"},
                          {"Zähnezahl z", "24", ""},
                          {"Eingriffswinkel alpha", "30", "°"},
                          {"Teilkreisdurchmesser d", "48", "mm"},
                          {"Grundkreisdurchmesser db", "41.569", "mm"},
                          {"Profilverschiebung x*m", "0.1", "mm"},
                          {"Formkreisdurchmesser dFf min", "50.115", "mm"},
                          {"Fußkreisdurchmesser d1", "50.4", "mm"},
                          {"Fußkreisdurchmesser max / min", "50.7 / 50.4", "mm"},  // H12
                          {"Kopfkreisdurchmesser d2", "46 H11", "mm"},
                          {"Kopfkreisdurchmesser max / min", "46.16 / 46", "mm"},
                          {"Zahnhöhe h", "2.2", "mm"},
                          {"Normallückenweite lw", "3.026", "mm"},
                          // 9H: 0 .. +71 um on 3.026
                          {"Lückenweite max / min", "3.097 / 3.026", "mm"},
                          {"Lückenweiten-Toleranzfeld", "9H", ""},
                          // an H field starts at the nominal space width: the smallest
                          // dimension between pins is the nominal one, and max lies above it
                          {"Prüfmaß Mi (DM=3.5) nom", "42.621", "mm"},
                          {"Prüfmaß Mi (DM=3.5) max", "42.762", "mm"},
                          {"Prüfmaß Mi (DM=3.5) min", "42.621", "mm"},
                          {"Gegenstück", "KV40-0001-01", ""},
                      }));
}

// The short table of earlier versions keeps its rows, with the numbers at full precision.
TEST(ProductionTables, TheShortTableKeepsItsFourteenRows) {
  Sample x;
  const auto shaft = PartDataTable(x.s, x.t.p.fmt(), 1, DataTableKind::Short).value();
  EXPECT_EQ(shaft.rows, (Rows{
                            {"Kopfkreisdurchmesser d3", "49.6", "mm"},
                            {"Fußkreisdurchmesser d4", "45.2", "mm"},
                            {"Modul m", "2", "mm"},
                            {"Eingriffswinkel alpha", "30", "°"},
                            {"Zähnezahl z", "    24", ""},
                            {"Bezugsprofil", "50x2 DIN 5482", ""},
                            {"Profilverschiebung x*m", "-0.1", "mm"},
                            {"Zahnhöhe h", "2.2", "mm"},
                            {"Normalzahndicke sw", "3.026", "mm"},
                            {"Zahndicken-Toleranzfeld", "8f", ""},
                            {"Zahnweite (k=4) W theor.", "21.179", "mm"},
                            {"Zahnweite (k=4) Wmax", "21.16", "mm"},
                            {"Zahnweite (k=4) Wmin", "21.117", "mm"},
                            {"Gegenstück", "KV40-0001-02", ""},
                        }));
  const auto hub = PartDataTable(x.s, x.t.p.fmt(), 2, DataTableKind::Short).value();
  ASSERT_EQ(hub.rows.size(), 14u);
  EXPECT_EQ(hub.rows[0], (std::vector<std::string>{"Fußkreisdurchmesser d1", "50.4", "mm"}));
  EXPECT_EQ(hub.rows[10][0], "Prüfmaß Mi (DM=3.5) nom");
}

// A size of two decimals keeps them on every row: 118.85 is not 118.8 (nor 118.9).
TEST(ProductionTables, DiametersOfTwoDecimalsKeepThem) {
  Sample x;
  test::SelfDefinedBlock(x.s, 118.85L, 3, 38);
  calc::RecalcDimensions(x.s, x.t.p.fmt(), x.t.p.cancel, 0);  // ball diameters proposed
  calc::RecalcAll(x.s, x.t.p.fmt(), x.t.p.cancel);
  ASSERT_FALSE(x.s.log.fatal);
  const Rows shaft = x.Part(1).rows;
  EXPECT_EQ(shaft[0], (std::vector<std::string>{"Bezeichnung", "B 118.85 x 112.85 DIN 5482", ""}));
  EXPECT_EQ(shaft[9], (std::vector<std::string>{"Kopfkreisdurchmesser d3", "118.25 h11", "mm"}));
  EXPECT_EQ(shaft[11], (std::vector<std::string>{"Fußkreisdurchmesser d4", "112.25", "mm"}));
  const Rows hub = x.Part(2).rows;
  EXPECT_EQ(hub[9], (std::vector<std::string>{"Fußkreisdurchmesser d1", "118.85", "mm"}));
  EXPECT_EQ(hub[11], (std::vector<std::string>{"Kopfkreisdurchmesser d2", "112.85 H11", "mm"}));
}

// A ball that sinks below the base circle gives no dimension: "—" and the message stand in
// its cells, not a number (nor limits the wrong way round).
TEST(ProductionTables, AnInvalidBallDimensionIsNoNumber) {
  Sample x;
  x.s.DM[2] = 6;
  calc::RecalcAll(x.s, x.t.p.fmt(), x.t.p.cancel);
  ASSERT_FALSE(x.s.log.fatal);
  ASSERT_TRUE(test::HasMessage(x.s, "Fehler : Dm ball !  (2)"));
  const Rows hub = x.Part(2).rows;
  for (std::size_t r : {17u, 18u, 19u}) {
    EXPECT_EQ(hub[r][0].rfind("Prüfmaß Mi (DM=6) ", 0), 0u) << hub[r][0];
    EXPECT_EQ(hub[r][1], "— Fehler : Dm ball !  (2)");
    EXPECT_EQ(hub[r][2], "");  // no unit after a message
  }
  // the shaft's own ball is still good
  x.s.pinTable = true;
  EXPECT_EQ(x.Part(1).rows[17][1].find("—"), std::string::npos);
  EXPECT_EQ(x.Part(1).rows[17][2], "mm");
}

TEST(ProductionTables, ThePinOptionPutsTheDimensionOverPinsIntoTheShaftTable) {
  Sample x;
  x.s.pinTable = true;
  const Rows rows = x.Part(1).rows;
  ASSERT_EQ(rows.size(), 21u);
  // over the balls of the shaft: "Me", as the hub's between its balls is "Mi"
  EXPECT_EQ(rows[17][0], "Prüfmaß Me (DM=4) nom") << rows[17][0];
  EXPECT_EQ(rows[18][0], "Prüfmaß Me (DM=4) max");
  // over pins of a shaft the largest tooth gives the largest dimension
  EXPECT_GT(std::stod(rows[18][1]), std::stod(rows[19][1]));
  EXPECT_EQ(rows[20][1], "KV40-0001-02");
}

TEST(ProductionTables, InchUnitsConvertTheLengths) {
  Sample x;
  x.t.p.config.fmt.inchUnits = 1;
  const Rows rows = PartDataTable(x.s, x.t.p.fmt(), 1)->rows;
  EXPECT_EQ(rows[9][1], "1.9528 h11");  // 49.6 mm
  EXPECT_EQ(rows[2][1], "0.0787");      // 2 mm
  EXPECT_EQ(rows[9][2], base::LengthUnit(x.t.p.fmt()));
  EXPECT_NE(rows[9][2], "mm");
}

TEST(ProductionTables, OnlyShaftAndHubHaveATable) {
  Sample x;
  for (int part : {0, 3, -1}) {
    SCOPED_TRACE(part);
    EXPECT_FALSE(PartDataTable(x.s, x.t.p.fmt(), part).has_value());
  }
}

TEST(ProductionTables, StrengthAndLoad) {
  Sample x;
  const DrawingTable strength = StrengthTable(x.s, x.t.p.fmt());
  EXPECT_EQ(strength.title, (std::vector<std::string>{"FESTIGKEIT", "", "1", "2", ""}));
  EXPECT_EQ(strength.rows, (Rows{
                               {"Werkstoff", "", "30CrMoV9", "EN-GJL-200", ""},
                               {"Streckgrenze", "Re", "1050", "230", "MPa"},
                               {"Stützfaktor", "fS", "1.2", "2", ""},
                               {"Härteeinflußfaktor", "fH", "1", "1", ""},
                               {"Zul.Flächenpressung", "pzul", "1260", "460", "MPa"},
                               {"Lastspitzenhäufigkeitsfaktor", "fL", "1", "1", ""},
                               {"Sicherheit  fW*pzul/peq", "Seq", "25.73", "9.395", ""},
                               {"Sicherheit  fL*pzul/pmax", "Smax", "25.23", "9.21", ""},
                           }));
  const DrawingTable load = LoadTable(x.s, x.t.p.fmt());
  EXPECT_EQ(load.title, std::vector<std::string>{"Last"});
  EXPECT_EQ(load.rows, (Rows{
                           {"Nenndrehmoment", "TN", "800", "Nm"},
                           {"Maximales Drehmoment", "Tmax", "1200", "Nm"},
                           {"Anwendungsfaktor", "KA", "1.25", ""},
                           {"Äquivalentes Drehmoment", "Teq", "1000", "Nm"},
                           {"Lastrichtungswechselfaktor", "fW", "1", ""},
                           {"Lastverteilungsfaktor", "K lambda", "1", ""},
                           {"äquiv.wirks.Flächenpressung", "peq", "48.96", "MPa"},
                           {"max.wirks.Flächenpressung", "pmax", "49.94", "MPa"},
                       }));
}

}  // namespace
}  // namespace kv40::cad
