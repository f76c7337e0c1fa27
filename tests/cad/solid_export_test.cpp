// Shaft and hub as solids in a STEP file, read back by Open CASCADE's own Draw (occt-draw):
// valid single solids, their middle sections against the teeth a rack tool cuts from a blank
// (tests/data/rack_cut.py), the tip radius, and their fit; and what is refused.
#include "cad/solid_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "calc/driver.h"
#include "model/input_file.h"
#include "support/dxf_check.h"
#include "support/rack_cut.h"
#include "support/spline_blocks.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace kv40::cad {
namespace {

namespace fs = std::filesystem;

double D(Extended v) {
  return static_cast<double>(v);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

model::SpecState Sample() {
  test::TestProgram t;
  EXPECT_TRUE(model::LoadInputFile(t.p, std::string(KV40_SOURCE_DATA_DIR) + "/beispiel1.k40"));
  calc::RecalcAll(t.p.connection, t.p.fmt(), t.p.cancel);
  return t.p.connection;
}

// A DIN 5480 connection dB x m x z (its profile shift follows from dB), root radii 0.16 m.
model::SpecState Block(Extended dB, Extended m, int z) {
  model::SpecState s = test::CalculatedBlock(dB, m, z, 0.16L * m);
  EXPECT_FALSE(s.log.fatal);
  return s;
}

// The area of all teeth of a part between root and tip circle, cut from a blank by the rack
// tool (shaft) or left by the counter-rack's spaces rounded with the tool's tip radius (hub).
double RackCutTeethArea(const model::SpecState& s, int part) {
  const std::string answer = test::RackCut(calc::MakeToothGear(s, part, s.xem[part]),
                                           ", \"mode\": \"teeth_area\", \"positions\": 2000");
  const double area = test::RackCutField(answer, "teeth_area");
  EXPECT_FALSE(std::isnan(area)) << answer;
  return area;
}

// What Draw finds in one STEP file: per solid (1 shaft, 2 hub) its check, the area of its
// section in the middle plane and its bounding box; the area both sections share and their
// distance. With `solids`, the volume both solids share and their distance in three dimensions
// too (slow: Boolean operations on the flanks' faces, a gap of hundredths apart).
struct DrawReading {
  int solids = 0;
  std::map<int, std::string> check;
  std::map<int, double> area, xmax, ymax, xmin, ymin;
  double commonArea = -1, sectionDistance = -1;
  double commonVolume = -1, distance = -1;
};

// One Draw session for all files: the harness starts slowly.
std::map<std::string, DrawReading> ReadWithDraw(const std::vector<fs::path>& files,
                                                const std::string& solids,
                                                const test::TempDir& dir) {
  const fs::path tcl = dir / "read.tcl";
  {
    std::ofstream out(tcl);
    out << "pload MODELING XSDRAW\n"
        << "plane mid 0 0 0 0 0 1\n"
        << "mkface midface mid -1000 1000 -1000 1000\n"
        << "proc mass {props} { regexp {Mass +: +([-0-9.e+]+)} $props all m; return $m }\n";
    for (const fs::path& f : files) {
      const std::string n = f.stem().string();
      out << "testreadstep {" << f.string() << "} m\n"
          << "puts \"R " << n << " solids [llength [explode m so]]\"\n"
          << "foreach i {1 2} {\n"
          << "  puts \"R " << n << " check$i [string map {\"\\n\" \" \"} [checkshape m_$i]]\"\n"
          << "  bcommon s$i m_$i midface\n"
          << "  puts \"R " << n << " area$i [mass [sprops s$i]]\"\n"
          << "  puts \"R " << n << " box$i [bounding m_$i -optimal]\"\n"
          << "}\n"
          << "bcommon s12 s1 s2\n"
          << "puts \"R " << n << " commonArea [mass [sprops s12]]\"\n"
          << "distmini d s1 s2\n"
          << "puts \"R " << n << " sectionDistance [dval d_val]\"\n";
      if (n == solids) {
        out << "bcommon m12 m_1 m_2\n"
            << "puts \"R " << n << " commonVolume [mass [vprops m12]]\"\n"
            << "distmini d m_1 m_2\n"
            << "puts \"R " << n << " distance [dval d_val]\"\n";
      }
    }
  }
  const std::string out = test::Shell("occt-draw -b -f '" + tcl.string() + "' 2>&1");
  std::map<std::string, DrawReading> r;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("R ", 0) != 0) continue;
    std::istringstream in(line.substr(2));
    std::string name, key;
    in >> name >> key;
    DrawReading& d = r[name];
    const int i = key.back() - '0';
    if (key == "solids") in >> d.solids;
    if (key.rfind("check", 0) == 0) std::getline(in, d.check[i]);
    if (key.rfind("area", 0) == 0) in >> d.area[i];
    if (key.rfind("box", 0) == 0) {
      double z0 = 0, z1 = 0;
      in >> d.xmin[i] >> d.ymin[i] >> z0 >> d.xmax[i] >> d.ymax[i] >> z1;
    }
    if (key == "commonArea") in >> d.commonArea;
    if (key == "sectionDistance") in >> d.sectionDistance;
    if (key == "commonVolume") in >> d.commonVolume;
    if (key == "distance") in >> d.distance;
  }
  EXPECT_FALSE(r.empty()) << out;
  return r;
}

TEST(SolidExport, SolidsReadBackInOpenCascadeAsTheRackToolCutsThem) {
  struct Case {
    const char* name;
    model::SpecState (*connection)();
    bool flanksNearest;  // nothing of the parts comes closer than their flanks
  };
  const Case cases[] = {
      {"small", [] { return Block(10, 0.8L, 11); }, true},
      {"sample", Sample, true},
      {"teeth40", [] { return Block(82, 2, 40); }, true},
      // x = +0.4 and -0.4: dB = m (z + 1.1 + 2 x)
      {"shiftplus", [] { return Block(43.8L, 2, 20); }, true},
      // the hub's tip lies below where the shaft's involute starts: its corners come closer to
      // the shaft's fillets than the flanks are apart
      {"shiftminus", [] { return Block(40.6L, 2, 20); }, false},
  };
  test::TempDir dir;
  std::vector<fs::path> files;
  std::vector<model::SpecState> states;
  std::vector<SolidReport> reports;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    states.push_back(c.connection());
    files.push_back(dir / (std::string(c.name) + ".stp"));
    reports.push_back(WriteSolidModel(states.back(), SolidChoice::Both, files.back()));
    ASSERT_TRUE(reports.back().written) << reports.back().failure;
    EXPECT_EQ(reports.back().failure, "");
  }
  const auto draw = ReadWithDraw(files, "small", dir);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].name);
    const model::SpecState& s = states[k];
    const SolidReport& report = reports[k];
    ASSERT_EQ(draw.count(cases[k].name), 1u);
    const DrawReading& d = draw.at(cases[k].name);
    EXPECT_EQ(d.solids, 2);
    const std::string text = ReadFile(files[k]);
    EXPECT_NE(text.find("AUTOMOTIVE_DESIGN"), std::string::npos);  // AP214
    EXPECT_NE(text.find("PRODUCT('Welle'"), std::string::npos);
    EXPECT_NE(text.find("PRODUCT('Nabe'"), std::string::npos);
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i == 1 ? "shaft" : "hub");
      EXPECT_NE(d.check.at(i).find("This shape seems to be valid"), std::string::npos)
          << d.check.at(i);
      // the teeth between root and tip circle, in the middle plane
      const calc::ToothGear g = calc::MakeToothGear(s, i, s.xem[i]);
      const double rf = D(std::fabs(g.dfe) / 2);
      const double ring = i == 1 ? M_PI * rf * rf : M_PI * (0.5625 * D(s.dB * s.dB) - rf * rf);
      const double teeth = d.area.at(i) - ring;
      const double cut = RackCutTeethArea(s, i);
      EXPECT_NEAR(teeth, cut, 5e-4 * cut);
      EXPECT_NEAR(report.volume[i - 1], d.area.at(i) * D(s.b[i]), 1e-5 * report.volume[i - 1]);
    }
    // a tooth of the shaft on the y axis reaches the tip circle; the hub's ring 1.5 dB
    EXPECT_NEAR(d.ymax.at(1), D(calc::MakeToothGear(s, 1, s.xem[1]).dae / 2), 1e-6);
    EXPECT_NEAR(d.ymax.at(2), D(0.75L * s.dB), 1e-6);
    // shaft and hub share nothing, and are as far apart as the fit check found; the flanks
    // the computed clearance
    EXPECT_EQ(d.commonArea, 0);
    EXPECT_EQ(report.commonVolume, 0);
    EXPECT_NEAR(d.sectionDistance, report.distance, 1e-6);
    EXPECT_NEAR(report.gap, report.expectedGap, 1e-3);
    EXPECT_GT(report.expectedGap, 0.005);
    if (cases[k].flanksNearest) {
      EXPECT_NEAR(d.sectionDistance, report.expectedGap, 1e-3);
    } else {
      EXPECT_LT(d.sectionDistance, report.expectedGap - 1e-3);
    }
    if (std::string(cases[k].name) == "small") {
      EXPECT_EQ(d.commonVolume, 0);
      EXPECT_NEAR(d.distance, report.distance, 1e-6);
    }
    EXPECT_LE(report.deviation, kSolidTolerance);
  }
}

}  // namespace
}  // namespace kv40::cad
