// The form circle of the generated teeth and the tip-to-fillet check against a blank cut by the
// rack tool in thousands of rolling positions (tests/data/rack_cut.py): where the cut flank
// leaves the involute, and whether the mating tip reaches the fillet material below it.
#include "calc/form_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "calc/driver.h"
#include "calc/tooth_gear.h"
#include "model/input_file.h"
#include "support/rack_cut.h"
#include "support/spline_blocks.h"
#include "support/test_program.h"

namespace kv40::calc {
namespace {

double D(Extended v) {
  return static_cast<double>(v);
}

struct Cut {
  double formRadius = NAN;  // where the cut flank leaves its involute
  double beyond = NAN;      // material outside the involute at the probe radius, mm
};

// Part i cut at the generating profile shift xe, probed at the radius of the mating tip.
Cut CutPart(const model::SpecState& s, int i, Extended xe, Extended probe) {
  std::ostringstream extra;
  extra.precision(17);
  extra << ", \"split\": 0, \"positions\": 4000, \"form\": true, \"probe\": " << D(probe)
        << ", \"outline\": [[0, 1, 0], [0, 2, 0]]";
  const std::string out = test::RackCut(MakeToothGear(s, i, xe), extra.str());
  EXPECT_NE(out.find("form_radius"), std::string::npos) << out;
  return {test::RackCutField(out, "form_radius"), test::RackCutField(out, "beyond_at_probe")};
}

TEST(FormCircle, TheTipToFilletCheckFindsWhatTheRackCutShows) {
  struct Case {
    const char* name;
    Extended dB, m;
    int z;
    Extended rho;     // tip radius of both tools
    Extended d3, d2;  // 0: as the block gives them
    bool shaft, hub;  // the mating tip reaches the part's root fillet
  };
  const Case cases[] = {
      {"10 teeth, x = -0.15: the hub's tip corners sit on the shaft's fillet", 21.6L, 2, 10, 0.32L,
       0, 0, true, false},
      {"24 teeth with the hub's tip turned 0.2 mm larger: clear", 50, 2, 24, 0.32L, 0, 46.2L, false,
       false},
      {"the same with the shaft's tip at 49.85: it reaches the hub's fillet", 50, 2, 24, 0.32L,
       49.85L, 46.2L, false, true},
      {"38 teeth of module 3, dB 118.85: clear", 118.85L, 3, 38, 0.48L, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::CalcRun run;
    test::SelfDefinedBlock(run.connection, c.dB, c.m, c.z);
    model::SpecState& s = run.connection;
    s.r1 = s.r2 = c.rho;
    if (c.d3 > 0) s.d3 = c.d3;
    if (c.d2 > 0) s.d2 = c.d2;
    RecalcDimensions(s, run.nf, run.cancel, 0);
    ASSERT_FALSE(s.log.fatal) << test::Messages(s).front();
    EXPECT_EQ(test::HasMessage(s, "Fehler : dNf < dFf ! (1)"), c.shaft);
    EXPECT_EQ(test::HasMessage(s, "Fehler : dNf < dFf ! (2)"), c.hub);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i);
      // the cut at the tooth-thickness limit the form diameter was taken at
      const Extended xe =
          GeneratedFormDiameter(s, i, s.xeminM[i]) == s.dFf[i] ? s.xeminM[i] : s.xemaxM[i];
      const Extended probe = std::fabs(DeepestMatingTip(s, i)) / 2;
      const Cut cut = CutPart(s, i, xe, probe);
      // the cut's flank leaves the involute where the form circle is (its 0.2 um threshold
      // finds it a little into the fillet)
      EXPECT_NEAR(cut.formRadius, D(std::fabs(s.dFf[i]) / 2), 0.02);
      const bool hit = i == 1 ? c.shaft : c.hub;
      EXPECT_EQ(cut.beyond > 0.0002, hit) << "material beyond the involute " << cut.beyond;
    }
  }
}

// The closed forms of the form diameter against the general construction (the tooth gear with
// the fillet its tool generates, or the hub's rounding placed by bisection): where they answer,
// the same diameter to 1e-15; the undercut shaft is left to the general construction.
TEST(FormCircle, TheClosedFormsGiveTheDiameterOfTheGeneralConstruction) {
  struct Case {
    const char* name;
    Extended dB, m;
    int z;
    Extended rho;     // tip radius of both tools; below 0: the sample file named
    Extended deeper;  // the shaft's tool set in this much further than its limits, in modules
    bool shaft;       // the shaft's form circle has a closed form
  };
  const Case cases[] = {
      {"50 x 2 x 24, sharp tools", 50, 2, 24, 0, 0, true},
      {"50 x 2 x 24", 50, 2, 24, 0.32L, 0, true},
      {"10 teeth, x = -0.15", 21.6L, 2, 10, 0.32L, 0, true},
      {"38 teeth of module 3", 118.85L, 3, 38, 0.48L, 0, true},
      {"6 teeth of module 5, the largest tip radius", 42, 5, 6, 4.05L, 0, true},
      {"6 teeth, x = 0.1", 14.6L, 2, 6, 0.3L, 0, true},
      {"the same cut 0.6 modules deeper: undercut", 14.6L, 2, 6, 0.3L, 0.6L, false},
      {"the same with a sharp tool: undercut", 14.6L, 2, 6, 0, 0.6L, false},
      {"beispiel1.k40", 0, 0, 0, -1, 0, true},
      {"beispiel2.k40", 0, 0, 0, -1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t;
    model::SpecState& s = t.p.connection;
    if (c.rho < 0) {
      ASSERT_TRUE(model::LoadInputFile(t.p, std::string(KV40_SOURCE_DATA_DIR) + "/" + c.name));
    } else {
      test::SelfDefinedBlock(s, c.dB, c.m, c.z);
      s.r1 = s.r2 = c.rho;
    }
    RecalcAll(s, t.p.fmt(), t.p.cancel);
    ASSERT_FALSE(s.log.fatal) << test::Messages(s).front();
    model::MessageLog log;
    const AngleFunctions f = AngleFunctionsOf(log, s.alphaRad, s.betaRad);
    for (int i = 1; i <= 2; ++i) {
      const Extended deeper = i == 1 ? c.deeper : 0;
      for (const Extended xe : {s.xeminM[i] - deeper, s.xemaxM[i] - deeper}) {
        SCOPED_TRACE(testing::Message() << "part " << i << ", xe " << D(xe));
        const Extended general = GeneratedFormDiameter(s, i, xe);
        ASSERT_TRUE(std::isfinite(general));
        const std::optional<Extended> closed = ClosedFormDiameter(s, f, i, xe);
        ASSERT_EQ(closed.has_value(), i == 2 || c.shaft);
        if (closed) {
          EXPECT_LE(std::fabs(*closed - general), 1e-15L * std::fabs(general));
        }
      }
    }
  }
}

// A hub rounding that finds no place between tip and root circle gives no form circle, not
// one of 0 that the tip check would then compare.
TEST(FormCircle, AHubRoundingWithoutPlaceHasNoFormCircle) {
  model::SpecState s = test::CalculatedBlock(50, 2, 24, 0.32L);
  model::MessageLog log;
  const AngleFunctions f = AngleFunctionsOf(log, s.alphaRad, s.betaRad);
  ASSERT_TRUE(std::isfinite(GeneratedFormDiameter(s, 2, s.xemaxM[2])));
  s.rhoaP0[2] = 3.2L;  // its centre would lie nearer the axis than the flank reaches
  EXPECT_TRUE(std::isnan(GeneratedFormDiameter(s, 2, s.xemaxM[2])));
  EXPECT_FALSE(ClosedFormDiameter(s, f, 2, s.xemaxM[2]));
  CheckTipFillet(s, f);
  EXPECT_TRUE(test::HasMessage(s, "Fehler : dFf ! (2)"));
  EXPECT_FALSE(test::HasMessage(s, "Fehler : dNf < dFf ! (2)"));
  EXPECT_EQ(s.dFf[2], 0);
}

}  // namespace
}  // namespace kv40::calc
