// The guarded math routines: results, substitute values and the messages they record.
#include "calc/math.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kv40::calc {
namespace {

// Collects the log's entries in order; the log numbers them from 1 to messageCount inclusive.
std::vector<std::string> Messages(const model::MessageLog& log) {
  std::vector<std::string> out;
  for (int i = 1; i <= log.messageCount; ++i)
    out.push_back(log.Message(i));
  return out;
}

using Texts = std::vector<std::string>;

TEST(ArcInv, InvertsTheInvoluteWithinTheStopCriterion) {
  // 30 deg is the pressure angle of every spline here; the others reach both ends of the
  // Newton range and the bisection's own (tiny and steep) ranges.
  std::vector<Extended> degrees = {30, 0.2L, 1, 5, 20, 45, 60, 78, 85, 89.5L, -30, -70};
  // and densely over the range of Newton's method (0.6 to 80 deg), where its start value and
  // stop criterion decide
  for (Extended deg = 0.6L; deg < 80; deg += 0.37L)
    degrees.push_back(deg);
  // Each angle gets a fresh log, so the final check shows that no angle in the list leads ArcInv
  // to record anything.
  for (Extended deg : degrees) {
    SCOPED_TRACE(static_cast<double>(deg));
    model::MessageLog log;
    const Extended angle = DegToRad(deg);
    // y is the involute of the angle, tan(a) - a, which ArcInv has to invert.
    const Extended y = std::tan(angle) - angle;
    const Extended m = ArcInv(log, y);
    // The involute residual must be within 1e-15. The angle itself is only held to 1e-9 on the
    // next line, because near 0 the involute is very flat (its slope is tan²a). A tiny error in y
    // there gives a much larger error in the angle.
    EXPECT_LT(std::fabs(std::tan(m) - m - y), 1e-15L);
    EXPECT_NEAR(static_cast<double>(m), static_cast<double>(angle), 1e-9);
    EXPECT_EQ(log.messageCount, 0);
  }
  model::MessageLog log;
  // Round trip through Inv at 30 degrees, the pressure angle the splines use.
  EXPECT_NEAR(static_cast<double>(ArcInv(log, Inv(log, kPi / 6))), static_cast<double>(kPi / 6),
              1e-15);
  // The zero involute must give exactly 0, with no rounding left over.
  EXPECT_EQ(ArcInv(log, 0), 0);
}

TEST(ArcInv, GivesZeroAndAMessageWhenItCannotConverge) {
  struct Case {
    const char* name;
    Extended y;
  };
  // Large positive and negative values and NaN all lie outside what ArcInv can invert.
  const Case cases[] = {
      {"beyond the involute of 1.57", 2000},
      {"far below", -5000},
      {"undefined", std::numeric_limits<Extended>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    model::MessageLog log;
    EXPECT_EQ(ArcInv(log, c.y), 0);
    // One fixed text per failure; a fresh log per case makes a second entry visible.
    EXPECT_EQ(Messages(log), Texts{"Error: ArcInv in unit math"});
  }
}

TEST(ArcCos, SubstitutesZeroAndNamesTheFailure) {
  model::MessageLog log;
  // Inside [-1, 1] the plain arccosine is returned and nothing is recorded; arccos(1) must be
  // exactly 0.
  EXPECT_EQ(ArcCos(log, 1), 0);
  EXPECT_NEAR(static_cast<double>(ArcCos(log, -1)), static_cast<double>(kPi), 1e-18);
  EXPECT_NEAR(static_cast<double>(ArcCos(log, 0.5L)), static_cast<double>(kPi / 3), 1e-15);
  EXPECT_EQ(log.messageCount, 0);

  // Just beyond 1 is already a failure; the substitute is 0.
  EXPECT_EQ(ArcCos(log, 1.0001L), 0);
  EXPECT_EQ(ArcCos(log, -3), 0);  // recorded once
  EXPECT_EQ(Messages(log), Texts{"Error: function ArcCos in math"});

  model::MessageLog quiet;
  // An empty name suppresses the message, although the substitute 0 is still returned.
  EXPECT_EQ(ArcCosMsg(quiet, "", 1.0001L), 0);
  EXPECT_EQ(quiet.messageCount, 0);

  model::MessageLog named;
  EXPECT_EQ(ArcCosMsg(named, "Fehler : kmess", -1.5L), 0);
  EXPECT_NEAR(static_cast<double>(ArcCosMsg(named, "Fehler : kmess", 0)),
              static_cast<double>(kPi / 2), 1e-18);
  // CheckArcCos records only when the argument is outside [-1, 1], so 0.99 adds nothing and 1.01
  // adds the second entry.
  CheckArcCos(named, "Fatal  : Zahnweite !", 0.99L);
  CheckArcCos(named, "Fatal  : Zahnweite !", 1.01L);
  // With a name, each entry is the name followed by " (acos)".
  EXPECT_EQ(Messages(named), (Texts{"Fehler : kmess (acos)", "Fatal  : Zahnweite ! (acos)"}));
}

TEST(ArcSin, SubstitutesHalfPi) {
  model::MessageLog log;
  EXPECT_NEAR(static_cast<double>(ArcSin(log, -1)), static_cast<double>(-kPi / 2), 1e-18);
  EXPECT_NEAR(static_cast<double>(ArcSin(log, 0.5L)), static_cast<double>(kPi / 6), 1e-15);
  EXPECT_EQ(log.messageCount, 0);
  // Out of range, ArcSin gives +pi/2 with its own fixed text.
  EXPECT_NEAR(static_cast<double>(ArcSin(log, 2)), static_cast<double>(kPi / 2), 1e-18);
  EXPECT_EQ(Messages(log), Texts{"Error: ArcSin in unit math"});
}

TEST(Tan, GuardsOnlyAnUndefinedCosine) {
  model::MessageLog log;
  EXPECT_GT(std::fabs(Tan(log, kPi / 2)), 1e15L);  // an extended cosine is never exactly 0
  EXPECT_NEAR(static_cast<double>(Inv(log, DegToRad(30))), 0.0537514935913, 1e-12);
  EXPECT_EQ(log.messageCount, 0);
  // An infinite argument gives the substitute 1e30. The second identical call still yields one log
  // entry.
  EXPECT_EQ(Tan(log, std::numeric_limits<Extended>::infinity()), 1e30L);
  EXPECT_EQ(Tan(log, std::numeric_limits<Extended>::infinity()), 1e30L);
  EXPECT_EQ(Messages(log), Texts{"Error: function tan in Unit math"});
}

TEST(PowerMsg, UsesTheMagnitudeOfANegativeBase) {
  model::MessageLog log;
  // A negative base is raised by its magnitude: (-8)^(1/3) gives 2, and the named message is
  // recorded.
  EXPECT_NEAR(static_cast<double>(PowerMsg(log, "Fehler : Fp", -8, 1.0L / 3)), 2.0, 1e-15);
  EXPECT_EQ(Messages(log), Texts{"Fehler : Fp (pow)"});

  model::MessageLog quiet;
  struct Case {
    const char* name;
    Extended x, y, want;
  };
  const Case cases[] = {
      {"zero base", 0, -2, 0},
      {"plain", 2, 10, 1024},
      {"overflow guard", 10, 2000, 1e3000L},
      {"underflow guard", 10, -2000, 0},
      {"negative base, no text", -2, 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Extended got = PowerMsg(quiet, "", c.x, c.y);
    // The tolerance is relative to the wanted value. For the cases that want 0 (zero base,
    // underflow), the result must be exactly 0.
    EXPECT_LE(std::fabs(got - c.want), 1e-15L * std::fabs(c.want));
  }
  // With an empty name even the negative base records nothing.
  EXPECT_EQ(quiet.messageCount, 0);
}

TEST(SmallRoutines, Table) {
  model::MessageLog log;
  // A negative exponent gives the reciprocal: 2^-2 is 1/4 exactly.
  EXPECT_EQ(IntPower(2, -2), 0.25L);
  EXPECT_EQ(IntPower(7.5L, 0), 1);
  EXPECT_NEAR(static_cast<double>(IntPower(1.4L, 4)), 3.8416, 1e-15);
  EXPECT_EQ(SqrtMsg(log, "Fehler : g alpha", 16), 4);
  EXPECT_EQ(SqrtMsg(log, "Fehler : g alpha", -1), 0);
  EXPECT_EQ(SqrtMsg(log, "", -1), 0);
  EXPECT_EQ(Messages(log), Texts{"Fehler : g alpha (sqrt)"});
  // A zero first argument gives 0, not a division by zero.
  EXPECT_EQ(PercentDiff(0, 7), 0);
  EXPECT_EQ(PercentDiff(4, 6), 50);
  EXPECT_EQ(PercentDiff(-4, -2), 50);
  // Log10 of 0 gives the substitute -1e30.
  EXPECT_EQ(Log10(0), -1e30L);
  EXPECT_NEAR(static_cast<double>(Log10(1000)), 3, 1e-15);
  // Sign treats 0 as positive.
  EXPECT_EQ(Sign(0), 1);
  EXPECT_EQ(Sign(-0.5L), -1);
  // At 1 the tolerance lies between 9e-6 and 2e-5.
  EXPECT_TRUE(NearlyEqual(1, 1 + 9e-6L));
  EXPECT_FALSE(NearlyEqual(1, 1 + 2e-5L));
  // Truncation is towards zero, and values beyond int saturate at its maximum.
  EXPECT_EQ(TruncToInt(-2.9L), -2);
  EXPECT_EQ(TruncToInt(1e12L), std::numeric_limits<int>::max());
  EXPECT_EQ(Clamp(1, 9, 12), 9);
}

TEST(RoundTo, RoundsTheScaledValueHalfToEven) {
  struct Case {
    Extended x;
    int n;
    Extended want;
  };
  const Case cases[] = {{0.25L, 1, 0.2L}, {0.75L, 1, 0.8L}, {-0.25L, 1, -0.2L},
                        {2.5L, 0, 2},     {3.5L, 0, 4},     {1.23456L, 3, 1.235L}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.x));
    EXPECT_NEAR(static_cast<double>(RoundTo(c.x, c.n)), static_cast<double>(c.want), 1e-15);
  }
}

TEST(Angles, DirectionsAndReductions) {
  struct Case {
    const char* name;
    Extended x, y, want;
  };
  // Angle(x, y) returns values from -pi/2 up to below 3pi/2. The third quadrant is 5pi/4 rather
  // than -3pi/4, and the origin gives pi/2.
  const Case cases[] = {
      {"down", 0, -1, -kPi / 2},
      {"up", 0, 1, kPi / 2},
      {"origin", 0, 0, kPi / 2},
      {"second quadrant", -1, 1, 3 * kPi / 4},
      {"third quadrant", -1, -1, 5 * kPi / 4},
      {"fourth quadrant", 1, -1, -kPi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(static_cast<double>(Angle(c.x, c.y)), static_cast<double>(c.want), 1e-15);
    // Angle2 takes its arguments as (y, x) and must agree bit for bit.
    EXPECT_EQ(Angle2(c.y, c.x), Angle(c.x, c.y));
  }
  // NormAngle reduces into [0, 2pi): -pi/2 becomes 3pi/2, and 5pi becomes pi.
  EXPECT_NEAR(static_cast<double>(NormAngle(-kPi / 2)), static_cast<double>(3 * kPi / 2), 1e-15);
  EXPECT_NEAR(static_cast<double>(NormAngle(5 * kPi)), static_cast<double>(kPi), 1e-15);
  // The first minus the second, reduced to [0, 360): 10 - 350 = -340 gives 20, and 370 - 20 = 350
  // stays 350.
  EXPECT_NEAR(static_cast<double>(AngleDiffDeg(10, 350)), 20, 1e-12);
  EXPECT_NEAR(static_cast<double>(AngleDiffDeg(370, 20)), 350, 1e-12);
  // (1, 0) turned by 90 degrees is (0, 1), and moving by (10, 20) gives (10, 21).
  const Point2 r = RotateDegMove(1, 0, 90, 10, 20);
  EXPECT_NEAR(static_cast<double>(r.x), 10, 1e-15);
  EXPECT_NEAR(static_cast<double>(r.y), 21, 1e-15);
  // Scaling (1, 1) by (2, 3) and turning by 180 degrees gives (-2, -3), with no move.
  const Point2 q = ScaleRotateDegMove(1, 1, 2, 3, 180, 0, 0);
  EXPECT_NEAR(static_cast<double>(q.x), -2, 1e-15);
  EXPECT_NEAR(static_cast<double>(q.y), -3, 1e-15);
}

TEST(Units, ConvertBothWays) {
  // Exact equality: 1 inch is 25.4 mm.
  EXPECT_EQ(InchToMm(1), 25.4L);
  EXPECT_NEAR(static_cast<double>(MmToInch(InchToMm(3.5L))), 3.5, 1e-15);
  // With a tolerance of 1e-12, the factor used must be exactly 145.037.
  EXPECT_NEAR(static_cast<double>(Nmm2ToPsi(1)), 145.037, 1e-12);
  EXPECT_NEAR(static_cast<double>(PsiToNmm2(Nmm2ToPsi(7))), 7, 1e-15);
  EXPECT_NEAR(static_cast<double>(LbfInToNm(NmToLbfIn(12))), 12, 1e-15);
}

}  // namespace
}  // namespace kv40::calc
