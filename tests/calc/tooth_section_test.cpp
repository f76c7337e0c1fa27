// The exact section of shaft and hub: one closed pitch of arcs and curves, its flank points on
// the involute, its curves leaving and entering their end points the way they run.
#include "calc/tooth_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/spline_blocks.h"

namespace kv40::calc {
namespace {

double D(Extended v) {
  return static_cast<double>(v);
}

// z teeth of module 2 without a profile shift of their own.
model::SpecState Connection(int z, Extended rho) {
  return test::CalculatedBlock(2 * z + 2.2L, 2, z, rho);
}

// The edges as letters: a arc, f flank, r root fillet curve.
std::string Kinds(const ToothSection& s) {
  std::string k;
  for (const SectionEdge& e : s.pitch) {
    if (std::holds_alternative<SectionArc>(e)) {
      k += 'a';
    } else {
      k += std::get<SectionCurve>(e).flank ? 'f' : 'r';
    }
  }
  return k;
}

TEST(ToothSection, OnePitchOfTheGeneratedOutline) {
  struct Case {
    const char* name;
    int z;
    Extended xe, rho;
    int part;
    const char* kinds;
  };
  const Case cases[] = {
      // fillet, flank, tip land, flank, fillet, root land
      {"shaft z 24: fillet generated above the base circle", 24, 0, 0.32L, 1, "rfafra"},
      {"shaft z 8, xe -0.3: undercut, the fillet cuts into the involute", 8, -0.3L, 0.32L, 1,
       "rfafra"},
      {"shaft z 8, sharp tool: the corner's path", 8, 0, 0, 1, "rfafra"},
      // a tip radius of a sixth of the pitch radius: the fillets of neighbouring teeth meet
      // on the space centre, no root land
      {"shaft z 6, tip radius 2 mm", 6, 0, 2, 1, "rfafr"},
      {"hub z 24: fillet circles on root circle and flank", 24, 0, 0.32L, 2, "afafaa"},
      {"hub z 12, xe -0.3", 12, -0.3L, 0.32L, 2, "afafaa"},
      {"hub, sharp tool: the flank runs into the root circle", 24, 0, 0, 2, "fafa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const model::SpecState s = Connection(c.z, std::min(c.rho, Extended{0.32L}));
    ToothGear g = MakeToothGear(s, c.part, c.part == 1 ? c.xe : -c.xe);
    g.rhoaP0 = c.rho;  // beyond what the dimension block allows
    const ToothSection sec = MakeToothSection(g);
    ASSERT_TRUE(sec.ok()) << sec.failure;
    EXPECT_EQ(Kinds(sec), c.kinds);
    // closed over the pitch: the last edge ends where the first one begins, one tooth on
    const Point2 first = StartOf(sec.pitch.front());
    const Point2 next = Rotate(first.x, first.y, 2 * kPi / c.z);
    EXPECT_NEAR(D(EndOf(sec.pitch.back()).x), D(next.x), 1e-12);
    EXPECT_NEAR(D(EndOf(sec.pitch.back()).y), D(next.y), 1e-12);
    const Extended rb = std::fabs(g.db) / 2;
    const Extended lo = std::min(sec.rootRadius, sec.tipRadius);
    const Extended hi = std::max(sec.rootRadius, sec.tipRadius);
    for (const SectionEdge& e : sec.pitch) {
      const Extended r = std::hypot(StartOf(e).x, StartOf(e).y);
      EXPECT_GE(D(r), D(lo) - 1e-12);
      EXPECT_LE(D(r), D(hi) + 1e-12);
      if (const auto* arc = std::get_if<SectionArc>(&e)) {
        // lands and fillets turn by less than half a turn, the way the outline runs
        const Point2 a{arc->from.x - arc->centre.x, arc->from.y - arc->centre.y};
        const Point2 b{arc->to.x - arc->centre.x, arc->to.y - arc->centre.y};
        EXPECT_EQ(a.x * b.y - a.y * b.x > 0, arc->ccw);
        continue;
      }
      const auto* curve = &std::get<SectionCurve>(e);
      // each curve leaves its first point towards the second and enters its last from the one
      // before: the tangents run with the curve
      const auto& p = curve->points;
      const Point2 t0 = curve->startTangent, t1 = curve->endTangent;
      EXPECT_GT(D(t0.x * (p[1].x - p[0].x) + t0.y * (p[1].y - p[0].y)), 0);
      const std::size_t n = p.size() - 1;
      EXPECT_GT(D(t1.x * (p[n].x - p[n - 1].x) + t1.y * (p[n].y - p[n - 1].y)), 0);
      EXPECT_EQ(curve->checkPoints.size(), 3 * n);
      if (!curve->flank) continue;
      // on one involute: polar angle plus (minus for the hub) inv of the pressure angle is
      // the same all along a flank; the check points too
      auto invariant = [&](Point2 q) {
        const Extended a = std::acos(rb / std::hypot(q.x, q.y));
        return std::fabs(std::atan2(q.x, q.y)) + g.side() * (std::tan(a) - a);
      };
      for (const auto* set : {&curve->points, &curve->checkPoints}) {
        for (const Point2& q : *set)
          EXPECT_NEAR(D(invariant(q)), D(invariant(p.front())), 1e-14);
      }
    }
  }
}

// Where no tooth can be formed the section says why and holds nothing.
TEST(ToothSection, RefusesWhatCannotBeFormed) {
  struct Case {
    const char* name;
    int z;
    Extended xe;
    int part;
    const char* failure;
  };
  const Case cases[] = {
      {"shaft: the flanks cross below its tip", 6, 2, 1, "Fatal  : Zahnform !"},
      {"hub: the flanks cross before its tip", 6, -1.2L, 2, "Fatal  : Zahnform !"},
      {"hub: no room for the fillet circle", 6, 0.6L, 2, "Fatal  : Fussausrundung !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const model::SpecState s = Connection(c.z, 0.32L);
    ToothGear g = MakeToothGear(s, c.part, c.xe);
    g.rhoaP0 = 0.7L;
    const ToothSection sec = MakeToothSection(g);
    EXPECT_EQ(sec.failure, c.failure);
    EXPECT_TRUE(sec.pitch.empty());
  }
  ToothGear none = MakeToothGear(Connection(24, 0.32L), 1, 0);
  none.failure = "Fatal  : z = 0 !";
  EXPECT_EQ(MakeToothSection(none).failure, "Fatal  : z = 0 !");
}

}  // namespace
}  // namespace kv40::calc
