// Runs tests/data/rack_cut.py for a part's tooth.
#include "support/rack_cut.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "support/dxf_check.h"
#include "support/temp_dir.h"

namespace kv40::test {
namespace {

// Every number goes into the JSON as a double.
double D(Extended v) {
  return static_cast<double>(v);
}

}  // namespace

std::string RackCut(const calc::ToothGear& g, const std::string& extra) {
  std::ostringstream js;
  // With 17 significant digits, every double written here reads back to the same value.
  js.precision(17);
  // alpha is written in degrees. ra is half the absolute tip diameter, so it comes out positive
  // whatever sign dae has.
  js << "{\"kind\": \"" << (g.internal() ? "hub" : "rack") << "\", \"z\": " << g.teeth()
     << ", \"mn\": " << D(g.mn) << ", \"alpha_deg\": " << D(g.alpha * 180 / calc::kPi)
     << ", \"haP0\": " << D(g.haP0) << ", \"hfP0\": " << D(g.hfP0) << ", \"rho\": " << D(g.rhoaP0)
     << ", \"xe\": " << D(g.xe) << ", \"ra\": " << D(std::fabs(g.dae) / 2) << extra << "}";
  TempDir dir;
  std::ofstream(dir / "case.json") << js.str();
  // dir, and case.json with it, lives until Shell has returned. stderr is merged, so a failing
  // script's message comes back as the answer.
  return Shell("/usr/bin/python3 " KV40_TEST_DATA_DIR "/rack_cut.py < " +
               (dir / "case.json").string() + " 2>&1");
}

double RackCutField(const std::string& answer, const std::string& key) {
  const auto at = answer.find("\"" + key + "\": ");
  if (at == std::string::npos) return NAN;
  // The offset skips the two quotes, the colon and the space: a key "ra" found at 10 has its
  // number start at 16.
  return std::stod(answer.substr(at + key.size() + 4));
}

}  // namespace kv40::test
